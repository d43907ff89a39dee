/*
 * Gives the angular options a managed class over DimensionGeometryOptionsProxy, adding only a
 * class name and inherited constructors.
 */
#pragma once
// AngularDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Its chain does not start at DimensionProxy: the options are separate objects from the dimension
// they describe, with their own base proxy.
class AngularDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<AngularDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    AngularDimensionGeometryOptions> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::AngularDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

// Registered under AngularDimensionGeometryOptions, apart from the AngularDim entry.
inline constexpr auto& AngularDimensionGeometryOptionsProxy_AngularDimensionGeometryOptions_Creator =
    create<AngularDimensionGeometryOptionsProxy, AngularDimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
