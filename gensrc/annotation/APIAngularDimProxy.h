/*
 * Places the managed angular dimension between DimensionProxy and ArcLengthDimensionProxy and
 * names its creator.
 */
#pragma once
// Angular dimensions; arc-length dimensions derive from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class AngularDimensionProxy
    : public corebrix::DerivedProxy<AngularDimensionProxy, DimensionProxy, AngularDim> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::AngularDimensionProxy";

  using DerivedProxy::DerivedProxy;
};

// Builds exactly an AngularDimensionProxy; an ArcLengthDim has its own creator, which makes the
// derived proxy.
inline constexpr auto& AngularDimensionProxy_AngularDim_Creator = create<AngularDimensionProxy, AngularDim>;

}  // namespace Quandrel::Zarpo::Proxy::DB
