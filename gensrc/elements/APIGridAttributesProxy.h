#pragma once
// The grid type; the element-type base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GridTypeProxy : public LineAndTextAttrSymbolProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GridTypeProxy";
  using BaseType = LineAndTextAttrSymbolProxy;

  GridTypeProxy(GridAttributes* object, bool owned) : LineAndTextAttrSymbolProxy(object, owned) {}
  explicit GridTypeProxy(GridAttributes* object) : LineAndTextAttrSymbolProxy(object) {}

  // Null when the element type is of another class.
  GridAttributes* getNativeObjectAsGridAttributes() const {
    return corebrix::downcast<GridAttributes*>(getNativeObjectAsLineAndTextAttrSymbol());
  }
};

clr::Ref<clr::Object> GridTypeProxy_GridAttributes_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
