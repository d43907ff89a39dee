/*
 * Wraps a native hemispherical distribution in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIHemisphericalLightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

clr::Ref<clr::Object> HemisphericalLightDistributionProxy_HemisphericalLightDistribution_Creator(void* native,
                                                                                                 bool owned) {
  // A void pointer carries no type, so nothing here detects an object of another distribution
  // class.
  return clr::gcnew<HemisphericalLightDistributionProxy>(static_cast<HemisphericalLightDistribution*>(native),
                                                         owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
