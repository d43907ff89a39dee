#pragma once
// InitialFluxIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialFluxIntensityProxy
    : public corebrix::DerivedProxy<InitialFluxIntensityProxy, InitialIntensityProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialFluxIntensityProxy";
  using BaseType = InitialIntensityProxy;

  InitialFluxIntensityProxy(InitialFluxIntensity* object, bool owned);
};

clr::Ref<clr::Object> InitialFluxIntensityProxy_InitialFluxIntensity_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
