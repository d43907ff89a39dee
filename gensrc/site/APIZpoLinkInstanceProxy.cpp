/*
 * Wraps a native ZpoLinkInstance in a ZarpoLinkInstanceProxy; note the shorter prefix on the
 * native name.
 */
#include "gensrc/site/APIZpoLinkInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ZarpoLinkInstanceProxy::ZarpoLinkInstanceProxy(ZpoLinkInstance* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ZarpoLinkInstanceProxy_ZpoLinkInstance_Creator(void* native, bool owned) {
  // native must point to a ZpoLinkInstance, as the cast is unchecked.
  return clr::gcnew<ZarpoLinkInstanceProxy>(static_cast<ZpoLinkInstance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
