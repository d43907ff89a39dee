#pragma once
// An edit scope in which an element's sketch is edited; the edit-scope base holds the scope,
// owning or borrowing it.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/EditScopeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SketchEditScopeProxy
    : public corebrix::DerivedProxy<SketchEditScopeProxy, EditScopeProxy, SketchEditScope> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchEditScopeProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the scope is of another class.
  SketchEditScope* getNativeObjectAsSketchEditScope() const {
    return corebrix::downcast<SketchEditScope*>(getNativeObjectAsEditScope());
  }
};

inline constexpr auto& SketchEditScopeProxy_SketchEditScope_Creator =
    create<SketchEditScopeProxy, SketchEditScope>;

}  // namespace Quandrel::Zarpo::Proxy::DB
