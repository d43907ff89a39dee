#pragma once
// A light's initial colour; the custom and preset kinds derive from it, and their converters
// cast what getNativeObjectAsInitialColor() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialColorProxy
    : public corebrix::WeakOrOwnedProxy<InitialColorProxy, InitialColor,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy";

  InitialColorProxy(InitialColor* object, bool owned);

  InitialColor* getNativeObjectAsInitialColor() { return getValidObject(); }
};

inline constexpr auto& InitialColorProxy_InitialColor_Creator = create<InitialColorProxy, InitialColor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
