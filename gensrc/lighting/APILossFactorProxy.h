#pragma once
// A light's loss factor; the advanced and basic kinds derive from it, and their converters
// cast what getNativeObjectAsLossFactor() returns.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class LossFactorProxy
    : public corebrix::WeakOrOwnedProxy<LossFactorProxy, LossFactor,
                                        "Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Lighting::LossFactorProxy";

  LossFactorProxy(LossFactor* object, bool owned);

  LossFactor* getNativeObjectAsLossFactor() { return getValidObject(); }
};

inline constexpr auto& LossFactorProxy_LossFactor_Creator = create<LossFactorProxy, LossFactor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
