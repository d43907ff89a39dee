#pragma once
// The shape a light is emitted from; the four shapes derive from it, and their converters cast
// what getNativeObjectAsLightShape() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightShapeProxy
    : public corebrix::WeakOrOwnedProxy<LightShapeProxy, LightShape,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy";

  LightShapeProxy(LightShape* object, bool owned);

  LightShape* getNativeObjectAsLightShape() { return getValidObject(); }
};

inline constexpr auto& LightShapeProxy_LightShape_Creator = create<LightShapeProxy, LightShape>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
