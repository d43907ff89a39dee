/*
 * Builds the proxy for a native GeoLocation from a pointer and an owned flag.
 */
#include "gensrc/site/APIGeoLocationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ProjectLocationProxy::ProjectLocationProxy(GeoLocation* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ProjectLocationProxy_GeoLocation_Creator(void* native, bool owned) {
  // The cast from void* checks nothing, so native must point to a GeoLocation.
  return clr::gcnew<ProjectLocationProxy>(static_cast<GeoLocation*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
