/*
 * Makes a managed proxy for a native photometric web distribution that arrives as an untyped
 * pointer.
 */
#include "gensrc/lighting/APIPhotometricWebLightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

clr::Ref<clr::Object> PhotometricWebLightDistributionProxy_PhotometricWebLightDistribution_Creator(
    void* native, bool owned) {
  // The cast checks nothing, so native must really point to a PhotometricWebLightDistribution.
  return clr::gcnew<PhotometricWebLightDistributionProxy>(
      static_cast<PhotometricWebLightDistribution*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
