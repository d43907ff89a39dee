#pragma once
// One light group. The native class bears this proxy's name: it is the global ::LightGroupProxy.
// Its converter builds the proxy around the object the native call handed over, so it has no
// creator.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LightGroupProxy
    : public corebrix::WeakOrOwnedProxy<LightGroupProxy, ::LightGroupProxy,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LightGroupProxy";

  LightGroupProxy(::LightGroupProxy* object, bool owned);

  ::LightGroupProxy* getNativeObjectAsLightGroupProxy() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
