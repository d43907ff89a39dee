#pragma once
// RadialDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RadialDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<RadialDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::RadialDimensionGeometryOptionsProxy";
  using BaseType = DimensionGeometryOptionsProxy;

  RadialDimensionGeometryOptionsProxy(RadialDimensionGeometryOptions* object, bool owned);
};

clr::Ref<clr::Object> RadialDimensionGeometryOptionsProxy_RadialDimensionGeometryOptions_Creator(void* native,
                                                                                                 bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
