/*
 * Builds managed proxies for native filled-region types.
 */
#include "gensrc/annotation/APIFilledRegionAttributesProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

FilledRegionTypeProxy::FilledRegionTypeProxy(FilledRegionAttributes* object, bool owned)
    : DerivedProxy(object, owned) {}

// The owned flag is passed on as given; this function neither takes nor gives up the object
// itself.
clr::Ref<clr::Object> FilledRegionTypeProxy_FilledRegionAttributes_Creator(void* native, bool owned) {
  return clr::gcnew<FilledRegionTypeProxy>(static_cast<FilledRegionAttributes*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
