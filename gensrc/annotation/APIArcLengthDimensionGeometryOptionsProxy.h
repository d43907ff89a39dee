/*
 * Puts a managed proxy type for arc-length dimension options on top of
 * DimensionGeometryOptionsProxy. The class supplies its name and takes its constructors from
 * DerivedProxy, so the pointer and owned flag travel down to the base.
 */
#pragma once
// ArcLengthDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ArcLengthDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<ArcLengthDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    ArcLengthDimensionGeometryOptions> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

// A reference bound to the create instantiation for this proxy and native type, not a second
// function.
inline constexpr auto& ArcLengthDimensionGeometryOptionsProxy_ArcLengthDimensionGeometryOptions_Creator =
    create<ArcLengthDimensionGeometryOptionsProxy, ArcLengthDimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
