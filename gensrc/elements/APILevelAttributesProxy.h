#pragma once
// The level type; the element-type base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LevelTypeProxy
    : public corebrix::PlainDerivedProxy<LevelTypeProxy, LineAndTextAttrSymbolProxy, LevelAttributes> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelTypeProxy";

  using PlainDerivedProxy::PlainDerivedProxy;

  // Null when the element type is of another class.
  LevelAttributes* getNativeObjectAsLevelAttributes() const {
    return corebrix::downcast<LevelAttributes*>(getNativeObjectAsLineAndTextAttrSymbol());
  }
};

inline constexpr auto& LevelTypeProxy_LevelAttributes_Creator = create<LevelTypeProxy, LevelAttributes>;

}  // namespace Quandrel::Zarpo::Proxy::DB
