#pragma once
// The level type; the element-type base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LevelTypeProxy : public LineAndTextAttrSymbolProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelTypeProxy";
  using BaseType = LineAndTextAttrSymbolProxy;

  LevelTypeProxy(LevelAttributes* object, bool owned) : LineAndTextAttrSymbolProxy(object, owned) {}
  explicit LevelTypeProxy(LevelAttributes* object) : LineAndTextAttrSymbolProxy(object) {}

  // Null when the element type is of another class.
  LevelAttributes* getNativeObjectAsLevelAttributes() const {
    return corebrix::downcast<LevelAttributes*>(getNativeObjectAsLineAndTextAttrSymbol());
  }
};

clr::Ref<clr::Object> LevelTypeProxy_LevelAttributes_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
