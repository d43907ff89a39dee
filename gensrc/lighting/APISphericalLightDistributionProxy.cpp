/*
 * Creates the managed proxy of a spherical distribution from an untyped native pointer and an
 * ownership flag.
 */
#include "gensrc/lighting/APISphericalLightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

clr::Ref<clr::Object> SphericalLightDistributionProxy_SphericalLightDistribution_Creator(void* native,
                                                                                         bool owned) {
  // The static_cast trusts the caller that native is a SphericalLightDistribution.
  return clr::gcnew<SphericalLightDistributionProxy>(static_cast<SphericalLightDistribution*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
