#pragma once
// SpotElevation: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SpotDimensionProxy : public corebrix::DerivedProxy<SpotDimensionProxy, DimensionProxy, SpotElevation> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SpotDimensionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& SpotDimensionProxy_SpotElevation_Creator = create<SpotDimensionProxy, SpotElevation>;

}  // namespace Quandrel::Zarpo::Proxy::DB
