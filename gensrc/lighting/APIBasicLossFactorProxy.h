/*
 * Gives the basic loss factor its own proxy type on top of LossFactorProxy. The class adds a name
 * and inherited constructors but no data, so its state is what the bases keep.
 */
#pragma once
// BasicLossFactor: LossFactorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/lighting/APILossFactorProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class BasicLossFactorProxy
    : public corebrix::DerivedProxy<BasicLossFactorProxy, LossFactorProxy, BasicLossFactor> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::BasicLossFactorProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound by reference to the create instantiation for this proxy and native pair.
inline constexpr auto& BasicLossFactorProxy_BasicLossFactor_Creator =
    create<BasicLossFactorProxy, BasicLossFactor>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
