#pragma once
// Element types that carry line and text attributes: the base of the grid, level and
// filled-region type proxies, which reach their own class by casting
// getNativeObjectAsLineAndTextAttrSymbol(). It adds no disposal of its own: the element-type base
// holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LineAndTextAttrSymbolProxy : public ElementTypeProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LineAndTextAttrSymbolProxy";
  using BaseType = ElementTypeProxy;

  LineAndTextAttrSymbolProxy(LineAndTextAttrSymbol* object, bool owned) : ElementTypeProxy(object, owned) {}
  explicit LineAndTextAttrSymbolProxy(LineAndTextAttrSymbol* object) : ElementTypeProxy(object) {}

  // Null when the element type is of another class.
  LineAndTextAttrSymbol* getAttrSymbol() const {
    return corebrix::downcast<LineAndTextAttrSymbol*>(getElement());
  }
  LineAndTextAttrSymbol* getNativeObjectAsLineAndTextAttrSymbol() const { return getAttrSymbol(); }
};

clr::Ref<clr::Object> LineAndTextAttrSymbolProxy_LineAndTextAttrSymbol_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
