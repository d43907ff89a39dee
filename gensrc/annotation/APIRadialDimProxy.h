#pragma once
// RadialDim: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RadialDimensionProxy : public corebrix::DerivedProxy<RadialDimensionProxy, DimensionProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RadialDimensionProxy";
  using BaseType = DimensionProxy;

  RadialDimensionProxy(RadialDim* object, bool owned);
};

clr::Ref<clr::Object> RadialDimensionProxy_RadialDim_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
