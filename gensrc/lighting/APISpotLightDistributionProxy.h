/*
 * Puts the spot distribution below LightDistributionProxy, so code written for light distributions
 * in general accepts its proxy too.
 */
#pragma once
// SpotLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// DerivedProxy receives the class itself as first argument, so a copied declaration needs that
// name changed as well.
class SpotLightDistributionProxy
    : public corebrix::DerivedProxy<SpotLightDistributionProxy, LightDistributionProxy,
                                    SpotLightDistribution> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::SpotLightDistributionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& SpotLightDistributionProxy_SpotLightDistribution_Creator =
    create<SpotLightDistributionProxy, SpotLightDistribution>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
