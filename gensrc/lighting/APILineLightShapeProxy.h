#pragma once
// LineLightShape: LightShapeProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LineLightShapeProxy : public corebrix::DerivedProxy<LineLightShapeProxy, LightShapeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LineLightShapeProxy";
  using BaseType = LightShapeProxy;

  LineLightShapeProxy(LineLightShape* object, bool owned);
};

clr::Ref<clr::Object> LineLightShapeProxy_LineLightShape_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
