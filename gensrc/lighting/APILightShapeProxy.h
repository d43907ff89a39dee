#pragma once
// The shape a light is emitted from; the four shapes derive from it, and their converters cast
// what getNativeObjectAsLightShape() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightShapeProxy
    : public corebrix::WeakOrOwnedProxy<LightShapeProxy, LightShape,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy";
  using BaseType = clr::Object;

  LightShapeProxy(LightShape* object, bool owned);

  LightShape* getNativeObjectAsLightShape() { return getValidObject(); }
};

clr::Ref<clr::Object> LightShapeProxy_LightShape_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
