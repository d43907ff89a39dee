#pragma once
// A light's initial intensity; the four intensities derive from it, and their converters cast
// what getNativeObjectAsInitialIntensity() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialIntensityProxy
    : public corebrix::WeakOrOwnedProxy<InitialIntensityProxy, InitialIntensity,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialIntensityProxy";

  InitialIntensityProxy(InitialIntensity* object, bool owned);

  InitialIntensity* getNativeObjectAsInitialIntensity() { return getValidObject(); }
};

inline constexpr auto& InitialIntensityProxy_InitialIntensity_Creator =
    create<InitialIntensityProxy, InitialIntensity>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
