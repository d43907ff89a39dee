#pragma once
// Multi-segment grids: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class MultiSegmentGridProxy : public corebrix::DerivedProxy<MultiSegmentGridProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::MultiSegmentGridProxy";
  using BaseType = ElementProxy;

  MultiSegmentGridProxy(GridChain* object, bool owned) : DerivedProxy(object, owned) {}
  explicit MultiSegmentGridProxy(GridChain* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  GridChain* getNativeObjectAsGridChain() const {
    return corebrix::downcast<GridChain*>(getNativeObjectAsElement());
  }
};

clr::Ref<clr::Object> MultiSegmentGridProxy_GridChain_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
