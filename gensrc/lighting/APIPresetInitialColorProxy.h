#pragma once
// PresetInitialColor: InitialColorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class PresetInitialColorProxy : public corebrix::DerivedProxy<PresetInitialColorProxy, InitialColorProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::PresetInitialColorProxy";
  using BaseType = InitialColorProxy;

  PresetInitialColorProxy(PresetInitialColor* object, bool owned);
};

clr::Ref<clr::Object> PresetInitialColorProxy_PresetInitialColor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
