#pragma once
// How a light spreads its output; the four distributions derive from it, and their converters
// cast what getNativeObjectAsLightDistribution() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightDistributionProxy
    : public corebrix::WeakOrOwnedProxy<LightDistributionProxy, LightDistribution,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::LightDistributionProxy";

  LightDistributionProxy(LightDistribution* object, bool owned);

  LightDistribution* getNativeObjectAsLightDistribution() { return getValidObject(); }
};

inline constexpr auto& LightDistributionProxy_LightDistribution_Creator =
    create<LightDistributionProxy, LightDistribution>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
