#pragma once
// SpotElevation: the element proxy base at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SpotDimensionProxy : public corebrix::DerivedProxy<SpotDimensionProxy, DimensionProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SpotDimensionProxy";
  using BaseType = DimensionProxy;

  SpotDimensionProxy(SpotElevation* object, bool owned);
};

clr::Ref<clr::Object> SpotDimensionProxy_SpotElevation_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
