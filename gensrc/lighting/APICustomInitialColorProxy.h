#pragma once
// CustomInitialColor: InitialColorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class CustomInitialColorProxy : public corebrix::DerivedProxy<CustomInitialColorProxy, InitialColorProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::CustomInitialColorProxy";
  using BaseType = InitialColorProxy;

  CustomInitialColorProxy(CustomInitialColor* object, bool owned);
};

clr::Ref<clr::Object> CustomInitialColorProxy_CustomInitialColor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
