/*
 * Gives the native photometric web distribution its own managed type below LightDistributionProxy,
 * and names the create instantiation that pairs the two.
 */
#pragma once
// PhotometricWebLightDistribution: LightDistributionProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightDistributionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// Adds no data of its own and inherits the constructors of DerivedProxy, which is told the proxy
// base and the native type.
class PhotometricWebLightDistributionProxy
    : public corebrix::DerivedProxy<PhotometricWebLightDistributionProxy, LightDistributionProxy,
                                    PhotometricWebLightDistribution> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PhotometricWebLightDistributionProxy";

  using DerivedProxy::DerivedProxy;
};

// A reference to the create instantiation, not a second function.
inline constexpr auto& PhotometricWebLightDistributionProxy_PhotometricWebLightDistribution_Creator =
    create<PhotometricWebLightDistributionProxy, PhotometricWebLightDistribution>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
