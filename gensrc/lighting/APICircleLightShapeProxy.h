#pragma once
// CircleLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class CircleLightShapeProxy : public corebrix::DerivedProxy<CircleLightShapeProxy, LightShapeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::CircleLightShapeProxy";
  using BaseType = LightShapeProxy;

  CircleLightShapeProxy(CircleLightShape* object, bool owned);
};

clr::Ref<clr::Object> CircleLightShapeProxy_CircleLightShape_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
