#pragma once
// The light types of a lighting family. Its converter builds it around the object the native
// call handed over, so it has no creator.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightFamilyProxy
    : public corebrix::WeakOrOwnedProxy<LightFamilyProxy, LightFamily,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightFamilyProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LightFamilyProxy";

  LightFamilyProxy(LightFamily* object, bool owned);

  LightFamily* getNativeObjectAsLightFamily() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
