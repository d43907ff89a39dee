#pragma once
// PointLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class PointLightShapeProxy : public corebrix::DerivedProxy<PointLightShapeProxy, LightShapeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PointLightShapeProxy";
  using BaseType = LightShapeProxy;

  PointLightShapeProxy(PointLightShape* object, bool owned);
};

clr::Ref<clr::Object> PointLightShapeProxy_PointLightShape_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
