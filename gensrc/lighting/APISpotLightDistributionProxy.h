#pragma once
// SpotLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class SpotLightDistributionProxy
    : public corebrix::DerivedProxy<SpotLightDistributionProxy, LightDistributionProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::SpotLightDistributionProxy";
  using BaseType = LightDistributionProxy;

  SpotLightDistributionProxy(SpotLightDistribution* object, bool owned);
};

clr::Ref<clr::Object> SpotLightDistributionProxy_SpotLightDistribution_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
