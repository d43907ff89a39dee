#pragma once
// RectangleLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class RectangleLightShapeProxy : public corebrix::DerivedProxy<RectangleLightShapeProxy, LightShapeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::RectangleLightShapeProxy";
  using BaseType = LightShapeProxy;

  RectangleLightShapeProxy(RectangleLightShape* object, bool owned);
};

clr::Ref<clr::Object> RectangleLightShapeProxy_RectangleLightShape_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
