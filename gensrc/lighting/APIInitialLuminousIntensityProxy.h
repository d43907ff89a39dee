/*
 * Gives the luminous intensity its own proxy type, usable wherever an InitialIntensityProxy is
 * expected. The class adds a name and inherited constructors but no data, so the pointer and its
 * ownership stay with the bases.
 */
#pragma once
// InitialLuminousIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialLuminousIntensityProxy
    : public corebrix::DerivedProxy<InitialLuminousIntensityProxy, InitialIntensityProxy,
                                    InitialLuminousIntensity> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialLuminousIntensityProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to create for this pair; both arguments must match those the class names.
inline constexpr auto& InitialLuminousIntensityProxy_InitialLuminousIntensity_Creator =
    create<InitialLuminousIntensityProxy, InitialLuminousIntensity>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
