#pragma once
// InitialWattageIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialWattageIntensityProxy
    : public corebrix::DerivedProxy<InitialWattageIntensityProxy, InitialIntensityProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialWattageIntensityProxy";
  using BaseType = InitialIntensityProxy;

  InitialWattageIntensityProxy(InitialWattageIntensity* object, bool owned);
};

clr::Ref<clr::Object> InitialWattageIntensityProxy_InitialWattageIntensity_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
