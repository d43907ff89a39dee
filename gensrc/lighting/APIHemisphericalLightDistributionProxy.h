/*
 * Gives the hemispherical distribution its own proxy type, usable wherever a
 * LightDistributionProxy is expected. The class adds a name and inherited constructors but no
 * data, so the pointer and its ownership stay with the bases.
 */
#pragma once
// HemisphericalLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class HemisphericalLightDistributionProxy
    : public corebrix::DerivedProxy<HemisphericalLightDistributionProxy, LightDistributionProxy,
                                    HemisphericalLightDistribution> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::HemisphericalLightDistributionProxy";

  using DerivedProxy::DerivedProxy;
};

// Names the create instantiation for this pair; being a reference, it makes no second function.
inline constexpr auto& HemisphericalLightDistributionProxy_HemisphericalLightDistribution_Creator =
    create<HemisphericalLightDistributionProxy, HemisphericalLightDistribution>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
