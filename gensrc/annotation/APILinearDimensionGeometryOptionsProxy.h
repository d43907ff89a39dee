/*
 * Gives linear dimension options a managed type over DimensionGeometryOptionsProxy. DerivedProxy
 * joins the two and supplies the constructors, so this class holds no pointer or flag of its own.
 */
#pragma once
// LinearDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LinearDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<LinearDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    LinearDimensionGeometryOptions> {
 public:
  // Spelled out by hand, so it has to be edited along with a rename of the class or namespace.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::LinearDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& LinearDimensionGeometryOptionsProxy_LinearDimensionGeometryOptions_Creator =
    create<LinearDimensionGeometryOptionsProxy, LinearDimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
