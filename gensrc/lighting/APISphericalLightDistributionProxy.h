#pragma once
// SphericalLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class SphericalLightDistributionProxy
    : public corebrix::DerivedProxy<SphericalLightDistributionProxy, LightDistributionProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::SphericalLightDistributionProxy";
  using BaseType = LightDistributionProxy;

  SphericalLightDistributionProxy(SphericalLightDistribution* object, bool owned);
};

clr::Ref<clr::Object> SphericalLightDistributionProxy_SphericalLightDistribution_Creator(void* native,
                                                                                         bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
