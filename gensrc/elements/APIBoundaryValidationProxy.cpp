/*
 * Forwards three boundary checks to static functions of BoundaryValidation, and builds the proxies
 * of the validation class and its options. The checks need no proxy object, so they enter a static
 * frame and never call getValidObject. Within the frame the arguments are converted in parameter
 * order, curve loops last, and the native answer is returned unchanged.
 */
#include "gensrc/elements/APIBoundaryValidationProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

BoundaryValidationProxy::BoundaryValidationProxy(BoundaryValidation* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

BoundaryValidationProxy::BoundaryValidationProxy(BoundaryValidation* object) : WeakOrOwnedProxy(object) {}

BoundaryValidation* BoundaryValidationProxy::getNativeObjectAsBoundaryValidation() {
  return getValidObject();
}

// The borrowed array is a local of the region: it lets its slots go on every way out, so the
// curve-loop proxies keep their loops also when the check throws.
bool BoundaryValidationProxy::IsValidHorizontalBoundary(
    const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops) {
  auto frame = enterStatic<kClass, "IsValidHorizontalBoundary">();
  return frame.run([&] {
    OwnerArrRef<CurveLoop> nativeCurveLoops;
    in(frame, curveLoops, &nativeCurveLoops, "curveLoops");
    // The result is a plain bool, so nothing that leaves the region refers to the borrowed loops.
    return BoundaryValidation::isValidHorizontalBoundary(nativeCurveLoops.getRef());
  });
}

bool BoundaryValidationProxy::IsValidBoundaryOnView(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<ElementIdProxy>& viewId,
                                                    const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops) {
  auto frame = enterStatic<kClass, "IsValidBoundaryOnView">();
  return frame.run([&] {
    // The document and the view id are converted first; if either conversion throws, no loop has
    // been borrowed yet and the native check does not run.
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const ElementId nativeViewId = in<ElementId>(frame, viewId, "viewId");
    // Must outlive the native call below, which works on the array through getRef. As a local of
    // the lambda it is destroyed only after the return value has been computed.
    OwnerArrRef<CurveLoop> nativeCurveLoops;
    in(frame, curveLoops, &nativeCurveLoops, "curveLoops");
    return BoundaryValidation::isValidBoundaryOnView(nativeDocument, nativeViewId, nativeCurveLoops.getRef());
  });
}

bool BoundaryValidationProxy::IsValidBoundaryOnSketchPlane(
    const clr::Ref<SketchPlaneProxy>& sketchPlane, const clr::Ref<clr::IList<CurveLoopProxy>>& curveLoops) {
  auto frame = enterStatic<kClass, "IsValidBoundaryOnSketchPlane">();
  return frame.run([&] {
    // Converted ahead of the loops, so a sketch plane that fails to convert ends the call before
    // the loops are touched.
    SketchPlane* const nativeSketchPlane = in<SketchPlane*>(frame, sketchPlane, "sketchPlane");
    OwnerArrRef<CurveLoop> nativeCurveLoops;
    in(frame, curveLoops, &nativeCurveLoops, "curveLoops");
    // The plane goes in as a raw pointer and the loops by way of the local array; both are used
    // for this one call and not stored by the proxy.
    return BoundaryValidation::isValidBoundaryOnSketchPlane(nativeSketchPlane, nativeCurveLoops.getRef());
  });
}

ValidateCurveLoopsOptionsProxy::ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

ValidateCurveLoopsOptionsProxy::ValidateCurveLoopsOptionsProxy(ValidateCurveLoopsOptions* object)
    : WeakOrOwnedProxy(object) {}

ValidateCurveLoopsOptions* ValidateCurveLoopsOptionsProxy::getNativeObjectAsValidateCurveLoopsOptions() {
  // The options are fetched through the base on each call, so this class holds no pointer of its
  // own.
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
