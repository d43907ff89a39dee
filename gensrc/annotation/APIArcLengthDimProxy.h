#pragma once
// ArcLengthDim: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIAngularDimProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ArcLengthDimensionProxy
    : public corebrix::DerivedProxy<ArcLengthDimensionProxy, AngularDimensionProxy, ArcLengthDim> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ArcLengthDimensionProxy_ArcLengthDim_Creator =
    create<ArcLengthDimensionProxy, ArcLengthDim>;

}  // namespace Quandrel::Zarpo::Proxy::DB
