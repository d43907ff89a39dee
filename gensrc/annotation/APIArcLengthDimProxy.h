#pragma once
// ArcLengthDim: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIAngularDimProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ArcLengthDimensionProxy
    : public corebrix::DerivedProxy<ArcLengthDimensionProxy, AngularDimensionProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ArcLengthDimensionProxy";
  using BaseType = AngularDimensionProxy;

  ArcLengthDimensionProxy(ArcLengthDim* object, bool owned);
};

clr::Ref<clr::Object> ArcLengthDimensionProxy_ArcLengthDim_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
