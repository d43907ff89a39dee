/*
 * Gives the wattage intensity its own proxy type, usable wherever an InitialIntensityProxy is
 * expected. The class adds a name and inherited constructors but no data, so the pointer and its
 * ownership stay with the bases.
 */
#pragma once
// InitialWattageIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialWattageIntensityProxy
    : public corebrix::DerivedProxy<InitialWattageIntensityProxy, InitialIntensityProxy,
                                    InitialWattageIntensity> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialWattageIntensityProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to create for this pair; both arguments must match those the class names.
inline constexpr auto& InitialWattageIntensityProxy_InitialWattageIntensity_Creator =
    create<InitialWattageIntensityProxy, InitialWattageIntensity>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
