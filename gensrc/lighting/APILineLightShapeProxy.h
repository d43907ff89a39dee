/*
 * Gives the line light shape its own proxy type, usable wherever a LightShapeProxy is expected. It
 * has no data members, so the pointer and its ownership stay with the bases.
 */
#pragma once
// LineLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LineLightShapeProxy
    : public corebrix::DerivedProxy<LineLightShapeProxy, LightShapeProxy, LineLightShape> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LineLightShapeProxy";

  using DerivedProxy::DerivedProxy;
};

// The two template arguments must stay the same pair that the class names.
inline constexpr auto& LineLightShapeProxy_LineLightShape_Creator =
    create<LineLightShapeProxy, LineLightShape>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
