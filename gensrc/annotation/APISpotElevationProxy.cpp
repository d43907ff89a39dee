/*
 * Builds managed proxies for native spot elevations.
 */
#include "gensrc/annotation/APISpotElevationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SpotDimensionProxy::SpotDimensionProxy(SpotElevation* object, bool owned) : DerivedProxy(object, owned) {}

// Native and managed names differ here: a SpotElevation comes out as a SpotDimensionProxy.
clr::Ref<clr::Object> SpotDimensionProxy_SpotElevation_Creator(void* native, bool owned) {
  return clr::gcnew<SpotDimensionProxy>(static_cast<SpotElevation*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
