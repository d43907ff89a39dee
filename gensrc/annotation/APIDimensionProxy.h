#pragma once
// Dimensions; each kind of dimension derives from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DimensionProxy : public corebrix::DerivedProxy<DimensionProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DimensionProxy";
  using BaseType = DB::ElementProxy;

  DimensionProxy(Dimension* object, bool owned);
};

clr::Ref<clr::Object> DimensionProxy_Dimension_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
