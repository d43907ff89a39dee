/*
 * Places the point shape below LightShapeProxy in the managed hierarchy and binds a creator name
 * to its proxy and native types.
 */
#pragma once
// PointLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILightShapeProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

// No state is added here; construction comes from DerivedProxy through the inherited constructors.
class PointLightShapeProxy
    : public corebrix::DerivedProxy<PointLightShapeProxy, LightShapeProxy, PointLightShape> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PointLightShapeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& PointLightShapeProxy_PointLightShape_Creator =
    create<PointLightShapeProxy, PointLightShape>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
