#pragma once
// InitialLuminousIntensity: InitialIntensityProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class InitialLuminousIntensityProxy
    : public corebrix::DerivedProxy<InitialLuminousIntensityProxy, InitialIntensityProxy,
                                    InitialLuminousIntensity> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::InitialLuminousIntensityProxy";

  using DerivedProxy::DerivedProxy;
};

clr::Ref<clr::Object> InitialLuminousIntensityProxy_InitialLuminousIntensity_Creator(void* native,
                                                                                     bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
