/*
 * Makes the rectangle shape a managed kind of LightShapeProxy and ties its creator name to the
 * matching create instantiation.
 */
#pragma once
// RectangleLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// Holds no field of its own; whatever state the proxy has comes from its bases.
class RectangleLightShapeProxy
    : public corebrix::DerivedProxy<RectangleLightShapeProxy, LightShapeProxy, RectangleLightShape> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::RectangleLightShapeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& RectangleLightShapeProxy_RectangleLightShape_Creator =
    create<RectangleLightShapeProxy, RectangleLightShape>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
