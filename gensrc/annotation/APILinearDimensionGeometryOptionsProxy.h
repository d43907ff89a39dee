#pragma once
// LinearDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LinearDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<LinearDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    LinearDimensionGeometryOptions> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::LinearDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

clr::Ref<clr::Object> LinearDimensionGeometryOptionsProxy_LinearDimensionGeometryOptions_Creator(void* native,
                                                                                                 bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
