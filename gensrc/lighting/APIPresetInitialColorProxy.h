/*
 * Sets the preset color below InitialColorProxy, so managed code can use it wherever an initial
 * color proxy is accepted.
 */
#pragma once
// PresetInitialColor: InitialColorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APIInitialColorProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// The template arguments name this class, its proxy base and the native type, in that order.
class PresetInitialColorProxy
    : public corebrix::DerivedProxy<PresetInitialColorProxy, InitialColorProxy, PresetInitialColor> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PresetInitialColorProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& PresetInitialColorProxy_PresetInitialColor_Creator =
    create<PresetInitialColorProxy, PresetInitialColor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
