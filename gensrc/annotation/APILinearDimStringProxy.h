#pragma once
// LinearDimString: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LinearDimensionProxy
    : public corebrix::DerivedProxy<LinearDimensionProxy, DimensionProxy, LinearDimString> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LinearDimensionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& LinearDimensionProxy_LinearDimString_Creator =
    create<LinearDimensionProxy, LinearDimString>;

}  // namespace Quandrel::Zarpo::Proxy::DB
