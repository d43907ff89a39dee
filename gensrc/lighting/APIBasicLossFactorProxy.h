#pragma once
// BasicLossFactor: LossFactorProxy holds the object.

#include <clr/Object.h>
#include <corebrixdb/Lighting.h>

#include "gensrc/lighting/APILossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

class BasicLossFactorProxy : public corebrix::DerivedProxy<BasicLossFactorProxy, LossFactorProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Lighting::BasicLossFactorProxy";
  using BaseType = LossFactorProxy;

  BasicLossFactorProxy(BasicLossFactor* object, bool owned);
};

clr::Ref<clr::Object> BasicLossFactorProxy_BasicLossFactor_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
