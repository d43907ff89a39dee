#pragma once
// AngularDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class AngularDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<AngularDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::AngularDimensionGeometryOptionsProxy";
  using BaseType = DimensionGeometryOptionsProxy;

  AngularDimensionGeometryOptionsProxy(AngularDimensionGeometryOptions* object, bool owned);
};

clr::Ref<clr::Object> AngularDimensionGeometryOptionsProxy_AngularDimensionGeometryOptions_Creator(
    void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
