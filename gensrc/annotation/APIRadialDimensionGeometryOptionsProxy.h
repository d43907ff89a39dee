/*
 * Gives radial dimension options a managed type over DimensionGeometryOptionsProxy, which does the
 * object handling. Code written for the general options proxy accepts this one too.
 */
#pragma once
// RadialDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RadialDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<RadialDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    RadialDimensionGeometryOptions> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::RadialDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

// Binds to the create instantiation for this proxy and native type; both arguments must match
// those given to DerivedProxy above.
inline constexpr auto& RadialDimensionGeometryOptionsProxy_RadialDimensionGeometryOptions_Creator =
    create<RadialDimensionGeometryOptionsProxy, RadialDimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
