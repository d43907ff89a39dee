#pragma once
// Angular dimensions; arc-length dimensions derive from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class AngularDimensionProxy : public corebrix::DerivedProxy<AngularDimensionProxy, DimensionProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::AngularDimensionProxy";
  using BaseType = DimensionProxy;

  AngularDimensionProxy(AngularDim* object, bool owned);
};

clr::Ref<clr::Object> AngularDimensionProxy_AngularDim_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
