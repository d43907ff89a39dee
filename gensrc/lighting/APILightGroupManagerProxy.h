#pragma once
// The light groups of a document. Its converter builds it around the object the native call
// handed over, so it has no creator.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightGroupManagerProxy
    : public corebrix::WeakOrOwnedProxy<LightGroupManagerProxy, LightGroupManager,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupManagerProxy"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupManagerProxy";

  LightGroupManagerProxy(LightGroupManager* object, bool owned);

  LightGroupManager* getNativeObjectAsLightGroupManager() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
