#pragma once
// InitialLuminousIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialLuminousIntensityProxy
    : public corebrix::DerivedProxy<InitialLuminousIntensityProxy, InitialIntensityProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialLuminousIntensityProxy";
  using BaseType = InitialIntensityProxy;

  InitialLuminousIntensityProxy(InitialLuminousIntensity* object, bool owned);
};

clr::Ref<clr::Object> InitialLuminousIntensityProxy_InitialLuminousIntensity_Creator(void* native,
                                                                                     bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
