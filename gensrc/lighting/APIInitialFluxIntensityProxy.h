/*
 * Gives the flux intensity its own proxy type, usable wherever an InitialIntensityProxy is
 * expected. The class adds no data, so the pointer and its ownership stay with the bases.
 */
#pragma once
// InitialFluxIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialFluxIntensityProxy
    : public corebrix::DerivedProxy<InitialFluxIntensityProxy, InitialIntensityProxy, InitialFluxIntensity> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialFluxIntensityProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to create for this pair; both arguments must match those the class names.
inline constexpr auto& InitialFluxIntensityProxy_InitialFluxIntensity_Creator =
    create<InitialFluxIntensityProxy, InitialFluxIntensity>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
