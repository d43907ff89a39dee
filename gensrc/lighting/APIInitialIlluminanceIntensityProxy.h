/*
 * Gives the illuminance intensity its own proxy type, usable wherever an InitialIntensityProxy is
 * expected. The class adds a name and inherited constructors but no data, so the pointer and its
 * ownership stay with the bases.
 */
#pragma once
// InitialIlluminanceIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialIlluminanceIntensityProxy
    : public corebrix::DerivedProxy<InitialIlluminanceIntensityProxy, InitialIntensityProxy,
                                    InitialIlluminanceIntensity> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialIlluminanceIntensityProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to create for this pair; both arguments must match those the class names.
inline constexpr auto& InitialIlluminanceIntensityProxy_InitialIlluminanceIntensity_Creator =
    create<InitialIlluminanceIntensityProxy, InitialIlluminanceIntensity>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
