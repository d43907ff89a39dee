/*
 * Gives diameter dimension options their own managed type while sharing the object handling of
 * DimensionGeometryOptionsProxy. A proxy of this class can therefore be used wherever the general
 * options proxy is expected.
 */
#pragma once
// DiameterDimensionGeometryOptions: DimensionGeometryOptionsProxy owns or watches the object.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DiameterDimensionGeometryOptionsProxy
    : public corebrix::DerivedProxy<DiameterDimensionGeometryOptionsProxy, DimensionGeometryOptionsProxy,
                                    DiameterDimensionGeometryOptions> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::DiameterDimensionGeometryOptionsProxy";

  using DerivedProxy::DerivedProxy;
};

// Names the create instantiation for this proxy and native type; changing either type in the class
// means changing it here too.
inline constexpr auto& DiameterDimensionGeometryOptionsProxy_DiameterDimensionGeometryOptions_Creator =
    create<DiameterDimensionGeometryOptionsProxy, DiameterDimensionGeometryOptions>;

}  // namespace Quandrel::Zarpo::Proxy::DB
