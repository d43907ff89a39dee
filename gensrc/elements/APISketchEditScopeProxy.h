#pragma once
// An edit scope in which an element's sketch is edited; the edit-scope base holds the scope,
// owning or borrowing it.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/EditScopeProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SketchEditScopeProxy : public corebrix::DerivedProxy<SketchEditScopeProxy, EditScopeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchEditScopeProxy";
  using BaseType = EditScopeProxy;

  SketchEditScopeProxy(SketchEditScope* object, bool owned) : DerivedProxy(object, owned) {}
  explicit SketchEditScopeProxy(SketchEditScope* object) : DerivedProxy(object) {}

  // Null when the scope is of another class.
  SketchEditScope* getNativeObjectAsSketchEditScope() const {
    return corebrix::downcast<SketchEditScope*>(getNativeObjectAsEditScope());
  }
};

clr::Ref<clr::Object> SketchEditScopeProxy_SketchEditScope_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
