#pragma once
// A light's loss factor; the advanced and basic kinds derive from it, and their converters
// cast what getNativeObjectAsLossFactor() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LossFactorProxy
    : public corebrix::WeakOrOwnedProxy<LossFactorProxy, LossFactor,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy";
  using BaseType = clr::Object;

  LossFactorProxy(LossFactor* object, bool owned);

  LossFactor* getNativeObjectAsLossFactor() { return getValidObject(); }
};

clr::Ref<clr::Object> LossFactorProxy_LossFactor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
