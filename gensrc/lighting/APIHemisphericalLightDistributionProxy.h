#pragma once
// HemisphericalLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class HemisphericalLightDistributionProxy
    : public corebrix::DerivedProxy<HemisphericalLightDistributionProxy, LightDistributionProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::HemisphericalLightDistributionProxy";
  using BaseType = LightDistributionProxy;

  HemisphericalLightDistributionProxy(HemisphericalLightDistribution* object, bool owned);
};

clr::Ref<clr::Object> HemisphericalLightDistributionProxy_HemisphericalLightDistribution_Creator(void* native,
                                                                                                 bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
