#pragma once
// LinearDimString: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LinearDimensionProxy : public corebrix::DerivedProxy<LinearDimensionProxy, DimensionProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LinearDimensionProxy";
  using BaseType = DimensionProxy;

  LinearDimensionProxy(LinearDimString* object, bool owned);
};

clr::Ref<clr::Object> LinearDimensionProxy_LinearDimString_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
