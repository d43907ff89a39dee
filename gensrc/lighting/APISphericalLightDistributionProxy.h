/*
 * Adds the spherical distribution to the managed types below LightDistributionProxy, with a
 * creator name bound to the same proxy and native pair.
 */
#pragma once
// SphericalLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// The class differs from its sibling distributions only in its native type and kClass; its
// constructors are inherited.
class SphericalLightDistributionProxy
    : public corebrix::DerivedProxy<SphericalLightDistributionProxy, LightDistributionProxy,
                                    SphericalLightDistribution> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::SphericalLightDistributionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& SphericalLightDistributionProxy_SphericalLightDistribution_Creator =
    create<SphericalLightDistributionProxy, SphericalLightDistribution>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
