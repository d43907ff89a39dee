#pragma once
// AdvancedLossFactor: LossFactorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class AdvancedLossFactorProxy : public corebrix::DerivedProxy<AdvancedLossFactorProxy, LossFactorProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::AdvancedLossFactorProxy";
  using BaseType = LossFactorProxy;

  AdvancedLossFactorProxy(AdvancedLossFactor* object, bool owned);
};

clr::Ref<clr::Object> AdvancedLossFactorProxy_AdvancedLossFactor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
