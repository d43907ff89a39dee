#pragma once
// Dimension styles; spot-dimension styles derive from it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DimensionTypeProxy : public corebrix::DerivedProxy<DimensionTypeProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DimensionTypeProxy";
  using BaseType = DB::ElementTypeProxy;

  DimensionTypeProxy(DimensionStyle* object, bool owned);

  // Null for an object of another class.
  DimensionStyle* getNativeObjectAsDimensionStyle() const {
    return corebrix::downcast<DimensionStyle*>(getNativeObjectAsElementType());
  }
};

clr::Ref<clr::Object> DimensionTypeProxy_DimensionStyle_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
