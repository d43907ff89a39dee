/*
 * Builds managed proxies for native filled regions.
 */
#include "gensrc/annotation/APIFilledRegionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

FilledRegionProxy::FilledRegionProxy(FilledRegion* object, bool owned) : DerivedProxy(object, owned) {}

// The region itself is not copied: the new proxy receives the same pointer that came in.
clr::Ref<clr::Object> FilledRegionProxy_FilledRegion_Creator(void* native, bool owned) {
  return clr::gcnew<FilledRegionProxy>(static_cast<FilledRegion*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
