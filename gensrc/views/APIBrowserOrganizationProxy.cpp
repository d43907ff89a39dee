/*
 * Builds the proxy for a native BrowserOrganization and returns it as a plain clr::Object.
 */
#include "gensrc/views/APIBrowserOrganizationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

BrowserOrganizationProxy::BrowserOrganizationProxy(BrowserOrganization* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> BrowserOrganizationProxy_BrowserOrganization_Creator(void* native, bool owned) {
  // The cast only restores the static type, so the caller must know that native is a
  // BrowserOrganization.
  return clr::gcnew<BrowserOrganizationProxy>(static_cast<BrowserOrganization*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
