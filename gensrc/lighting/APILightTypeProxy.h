#pragma once
// One type of a lighting family. Its converter builds it around the object the native call
// handed over, so it has no creator.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightTypeProxy
    : public corebrix::WeakOrOwnedProxy<LightTypeProxy, LightType,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightTypeProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LightTypeProxy";

  LightTypeProxy(LightType* object, bool owned);

  LightType* getNativeObjectAsLightType() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
