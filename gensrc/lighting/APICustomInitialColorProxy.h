/*
 * Gives the custom initial colour its own proxy type, usable wherever an InitialColorProxy is
 * expected. It has no data members, so the pointer and its ownership stay with the bases.
 */
#pragma once
// CustomInitialColor: InitialColorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialColorProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class CustomInitialColorProxy
    : public corebrix::DerivedProxy<CustomInitialColorProxy, InitialColorProxy, CustomInitialColor> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::CustomInitialColorProxy";

  using DerivedProxy::DerivedProxy;
};

// The two template arguments must stay the same pair that the class names.
inline constexpr auto& CustomInitialColorProxy_CustomInitialColor_Creator =
    create<CustomInitialColorProxy, CustomInitialColor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
