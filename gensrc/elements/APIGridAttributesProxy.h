#pragma once
// The grid type; the element-type base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GridTypeProxy
    : public corebrix::PlainDerivedProxy<GridTypeProxy, LineAndTextAttrSymbolProxy, GridAttributes> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GridTypeProxy";

  using PlainDerivedProxy::PlainDerivedProxy;

  // Null when the element type is of another class.
  GridAttributes* getNativeObjectAsGridAttributes() const {
    return corebrix::downcast<GridAttributes*>(getNativeObjectAsLineAndTextAttrSymbol());
  }
};

inline constexpr auto& GridTypeProxy_GridAttributes_Creator = create<GridTypeProxy, GridAttributes>;

}  // namespace Quandrel::Zarpo::Proxy::DB
