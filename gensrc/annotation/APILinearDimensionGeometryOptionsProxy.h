#pragma once
// LinearDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LinearDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<LinearDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::LinearDimensionGeometryOptionsProxy";
  using BaseType = DimensionGeometryOptionsProxy;

  LinearDimensionGeometryOptionsProxy(LinearDimensionGeometryOptions* object, bool owned);
};

clr::Ref<clr::Object> LinearDimensionGeometryOptionsProxy_LinearDimensionGeometryOptions_Creator(void* native,
                                                                                                 bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
