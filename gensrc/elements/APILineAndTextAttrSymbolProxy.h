#pragma once
// Element types that carry line and text attributes: the base of the grid, level and
// filled-region type proxies, which reach their own class by casting
// getNativeObjectAsLineAndTextAttrSymbol(). It adds no disposal of its own: the element-type base
// holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LineAndTextAttrSymbolProxy
    : public corebrix::PlainDerivedProxy<LineAndTextAttrSymbolProxy, ElementTypeProxy,
                                         LineAndTextAttrSymbol> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LineAndTextAttrSymbolProxy";

  using PlainDerivedProxy::PlainDerivedProxy;

  // Null when the element type is of another class.
  LineAndTextAttrSymbol* getAttrSymbol() const {
    return corebrix::downcast<LineAndTextAttrSymbol*>(getElement());
  }
  LineAndTextAttrSymbol* getNativeObjectAsLineAndTextAttrSymbol() const { return getAttrSymbol(); }
};

inline constexpr auto& LineAndTextAttrSymbolProxy_LineAndTextAttrSymbol_Creator =
    create<LineAndTextAttrSymbolProxy, LineAndTextAttrSymbol>;

}  // namespace Quandrel::Zarpo::Proxy::DB
