/*
 * Creates a native sketch edit scope for a document and forwards the calls that start it or ask
 * whether it can start. The constructor builds the native scope first and hands it to the
 * edit-scope base as owned. Each later call converts one element id and reaches the scope through
 * a checked downcast. There are two ways in, one for an existing sketch and one for an element
 * that has none yet, with separate queries for them.
 */
#include "gensrc/elements/APISketchEditScopeProxy.h"

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

namespace {

// Runs in a construction frame because there is no proxy to enter through yet. Both arguments are
// converted before the allocation, so a conversion that throws leaves no scope behind.
SketchEditScope* SketchEditScope_constructor(const clr::Ref<DocumentProxy>& document,
                                             const clr::Ref<clr::String>& transactionName) {
  auto frame = enterConstruction<"SketchEditScope_constructor">();
  return frame.run([&] {
    // Only a pointer to the document is taken; ownership of the document does not move to the
    // scope.
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const AString nativeTransactionName = in<AString>(frame, transactionName, "transactionName");
    return new SketchEditScope(nativeDocument, nativeTransactionName);
  });
}

}  // namespace

// The helper finishes before the base constructor starts, so if it throws, no base is left holding
// a half-built scope. The true argument makes this proxy the owner of the new scope.
SketchEditScopeProxy::SketchEditScopeProxy(const clr::Ref<DocumentProxy>& document,
                                           const clr::Ref<clr::String>& transactionName)
    : DerivedProxy(SketchEditScope_constructor(document, transactionName), true) {}

// Takes the id of the sketch itself. The id of the element that owns the sketch has the same type,
// so the compiler cannot catch a mix-up.
void SketchEditScopeProxy::Start(const clr::Ref<SketchEditScopeProxy>& self,
                                 const clr::Ref<ElementIdProxy>& sketchId) {
  auto frame = enter<kClass, "Start">(self);
  frame.run([&](SketchEditScopeProxy& proxy) {
    const ElementId nativeSketchId = in<ElementId>(frame, sketchId, "sketchId");
    checked(proxy.getNativeObjectAsSketchEditScope())->start(nativeSketchId);
  });
}

// Here the id names the element that is to receive a sketch, not a sketch; IsElementWithoutSketch
// is the related query.
void SketchEditScopeProxy::StartWithNewSketch(const clr::Ref<SketchEditScopeProxy>& self,
                                              const clr::Ref<ElementIdProxy>& elementId) {
  auto frame = enter<kClass, "StartWithNewSketch">(self);
  frame.run([&](SketchEditScopeProxy& proxy) {
    const ElementId nativeElementId = in<ElementId>(frame, elementId, "elementId");
    checked(proxy.getNativeObjectAsSketchEditScope())->startWithNewSketch(nativeElementId);
  });
}

// Expects a sketch id, as Start does. For the id of a sketch-based element, use
// IsSketchEditingSupportedForSketchBasedElement.
bool SketchEditScopeProxy::IsSketchEditingSupported(const clr::Ref<SketchEditScopeProxy>& self,
                                                    const clr::Ref<ElementIdProxy>& sketchId) {
  auto frame = enter<kClass, "IsSketchEditingSupported">(self);
  return frame.run([&](SketchEditScopeProxy& proxy) {
    const ElementId nativeSketchId = in<ElementId>(frame, sketchId, "sketchId");
    return checked(proxy.getNativeObjectAsSketchEditScope())->isSketchEditingSupported(nativeSketchId);
  });
}

bool SketchEditScopeProxy::IsElementWithoutSketch(const clr::Ref<SketchEditScopeProxy>& self,
                                                  const clr::Ref<ElementIdProxy>& elementId) {
  auto frame = enter<kClass, "IsElementWithoutSketch">(self);
  return frame.run([&](SketchEditScopeProxy& proxy) {
    const ElementId nativeElementId = in<ElementId>(frame, elementId, "elementId");
    // Only reports the native answer; it does not start the scope, so StartWithNewSketch is still
    // a separate call.
    return checked(proxy.getNativeObjectAsSketchEditScope())->isElementWithoutSketch(nativeElementId);
  });
}

bool SketchEditScopeProxy::IsSketchEditingSupportedForSketchBasedElement(
    const clr::Ref<SketchEditScopeProxy>& self, const clr::Ref<ElementIdProxy>& elemId) {
  auto frame = enter<kClass, "IsSketchEditingSupportedForSketchBasedElement">(self);
  return frame.run([&](SketchEditScopeProxy& proxy) {
    const ElementId nativeElemId = in<ElementId>(frame, elemId, "elemId");
    return checked(proxy.getNativeObjectAsSketchEditScope())
        ->isSketchEditingSupportedForSketchBasedElement(nativeElemId);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
