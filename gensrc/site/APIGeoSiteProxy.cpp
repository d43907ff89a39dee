/*
 * Wraps a native GeoSite in a SiteLocationProxy.
 */
#include "gensrc/site/APIGeoSiteProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SiteLocationProxy::SiteLocationProxy(GeoSite* object, bool owned) : DerivedProxy(object, owned) {}

// native has lost its type; it must point to a GeoSite, as nothing here tests it.
clr::Ref<clr::Object> SiteLocationProxy_GeoSite_Creator(void* native, bool owned) {
  return clr::gcnew<SiteLocationProxy>(static_cast<GeoSite*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
