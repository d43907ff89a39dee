/*
 * Constructs the managed proxy of a spot distribution; the creator serves callers that hold just
 * an untyped pointer.
 */
#include "gensrc/lighting/APISpotLightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

SpotLightDistributionProxy::SpotLightDistributionProxy(SpotLightDistribution* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> SpotLightDistributionProxy_SpotLightDistribution_Creator(void* native, bool owned) {
  // A pointer to another native type would pass this cast unnoticed.
  return clr::gcnew<SpotLightDistributionProxy>(static_cast<SpotLightDistribution*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
