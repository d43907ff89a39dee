#pragma once
// A light's initial colour; the custom and preset kinds derive from it, and their converters
// cast what getNativeObjectAsInitialColor() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialColorProxy
    : public corebrix::WeakOrOwnedProxy<InitialColorProxy, InitialColor,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::InitialColorProxy";
  using BaseType = clr::Object;

  InitialColorProxy(InitialColor* object, bool owned);

  InitialColor* getNativeObjectAsInitialColor() { return getValidObject(); }
};

clr::Ref<clr::Object> InitialColorProxy_InitialColor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
