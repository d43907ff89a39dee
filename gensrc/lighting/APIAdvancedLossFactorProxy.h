/*
 * Gives the advanced loss factor its own proxy type on top of LossFactorProxy. The class adds a
 * name and inherited constructors but no data, so its state is what the bases keep.
 */
#pragma once
// AdvancedLossFactor: LossFactorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILossFactorProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class AdvancedLossFactorProxy
    : public corebrix::DerivedProxy<AdvancedLossFactorProxy, LossFactorProxy, AdvancedLossFactor> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::AdvancedLossFactorProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to the create instantiation for this proxy and native pair.
inline constexpr auto& AdvancedLossFactorProxy_AdvancedLossFactor_Creator =
    create<AdvancedLossFactorProxy, AdvancedLossFactor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
