#pragma once
// RadialDim: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RadialDimensionProxy : public corebrix::DerivedProxy<RadialDimensionProxy, DimensionProxy, RadialDim> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RadialDimensionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& RadialDimensionProxy_RadialDim_Creator = create<RadialDimensionProxy, RadialDim>;

}  // namespace Quandrel::Zarpo::Proxy::DB
