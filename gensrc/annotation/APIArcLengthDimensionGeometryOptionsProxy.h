#pragma once
// ArcLengthDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ArcLengthDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<ArcLengthDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionGeometryOptionsProxy";
  using BaseType = DimensionGeometryOptionsProxy;

  ArcLengthDimensionGeometryOptionsProxy(ArcLengthDimensionGeometryOptions* object, bool owned);
};

clr::Ref<clr::Object> ArcLengthDimensionGeometryOptionsProxy_ArcLengthDimensionGeometryOptions_Creator(
    void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
