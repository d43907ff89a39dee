#pragma once
// An edit scope in which an element's sketch is edited; the edit-scope base holds the scope,
// owning or borrowing it.

#include <basekitapi/ElementIdProxy.h>
#include <clr/Object.h>
#include <clr/String.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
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
  // A new scope of the document, owned by this proxy.
  SketchEditScopeProxy(const clr::Ref<DocumentProxy>& document, const clr::Ref<clr::String>& transactionName);

  // Null when the scope is of another class.
  SketchEditScope* getNativeObjectAsSketchEditScope() const {
    return corebrix::downcast<SketchEditScope*>(getNativeObjectAsEditScope());
  }

  static void Start(const clr::Ref<SketchEditScopeProxy>& self, const clr::Ref<ElementIdProxy>& sketchId);
  static void StartWithNewSketch(const clr::Ref<SketchEditScopeProxy>& self,
                                 const clr::Ref<ElementIdProxy>& elementId);
  static bool IsSketchEditingSupported(const clr::Ref<SketchEditScopeProxy>& self,
                                       const clr::Ref<ElementIdProxy>& sketchId);
  static bool IsElementWithoutSketch(const clr::Ref<SketchEditScopeProxy>& self,
                                     const clr::Ref<ElementIdProxy>& elementId);
  static bool IsSketchEditingSupportedForSketchBasedElement(const clr::Ref<SketchEditScopeProxy>& self,
                                                            const clr::Ref<ElementIdProxy>& elemId);
};

inline constexpr auto& SketchEditScopeProxy_SketchEditScope_Creator =
    create<SketchEditScopeProxy, SketchEditScope>;

}  // namespace Quandrel::Zarpo::Proxy::DB
