/*
 * Carries the managed move, copy, mirror and rotate calls over to the native
 * ElementTransformUtils. Each method opens a static frame under its own name, then inside run
 * turns its proxies into native values in parameter order, makes one native call and wraps any
 * result. Documents, views, planes, lines, transforms and options cross as pointers, while ids and
 * vectors cross as values. No state is kept between calls, and no method calls another, so a
 * mirror does not first ask whether mirroring is possible. Only the two move methods turn a
 * returned error code into a failure.
 */
#include "gensrc/elements/APIElementTransformUtilsProxy.h"

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/HashSet.h>
#include <clr/List.h>
#include <corebrixdb/ElementTransforms.h>
#include <dbapi/CopyPasteOptionsProxy.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ViewProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APICopyPasteOptionsProxyTypeConverter.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIGLineProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "inc/APITrfProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;
using IdSet = crs_impl::Set<ElementId>;

bool ElementTransformUtilsProxy::CanMirrorElements(const clr::Ref<DocumentProxy>& ADoc, const Ids& elemIds) {
  auto frame = enterStatic<kClass, "CanMirrorElements">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, ADoc, "ADoc");
    // The ids are gathered into a native set, so an id listed twice, as in 7, 3, 7, counts once.
    const auto nativeIds = in<IdSet>(frame, elemIds, "elemIds");
    return ElementTransformUtils::canMirrorElements(nativeDocument, nativeIds);
  });
}

bool ElementTransformUtilsProxy::CanMirrorElement(const clr::Ref<DocumentProxy>& ADoc,
                                                  const clr::Ref<ElementIdProxy>& elemId) {
  auto frame = enterStatic<kClass, "CanMirrorElement">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, ADoc, "ADoc");
    const auto nativeId = in<ElementId>(frame, elemId, "elemId");
    // The single form has its own native call and does not build a set of one.
    return ElementTransformUtils::canMirrorElement(nativeDocument, nativeId);
  });
}

// The error code fails after the frame has closed, so "Move operation failed." never meets the
// frame's handlers.
void ElementTransformUtilsProxy::MoveElements(const clr::Ref<DocumentProxy>& document,
                                              const Ids& elementsToMove,
                                              const clr::Ref<XYZProxy>& translation) {
  auto frame = enterStatic<kClass, "MoveElements">();
  // The lambda's return value comes out through run, which keeps the code available once the
  // conversions and the native call are done.
  const Err err = frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeIds = in<IdSet>(frame, elementsToMove, "elementsToMove");
    const auto nativeTranslation = in<XYZ>(frame, translation, "translation");
    return ElementTransformUtils::moveElements(nativeDocument, nativeIds, nativeTranslation);
  });
  // A code of 0 passes and the method returns; a code of 3, say, raises the move failure. Moving
  // this check into the lambda would put it under the frame's handlers.
  frame.check(err, "Move operation failed.");
}

void ElementTransformUtilsProxy::MoveElement(const clr::Ref<DocumentProxy>& document,
                                             const clr::Ref<ElementIdProxy>& elementToMove,
                                             const clr::Ref<XYZProxy>& translation) {
  auto frame = enterStatic<kClass, "MoveElement">();
  const Err err = frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeId = in<ElementId>(frame, elementToMove, "elementToMove");
    const auto nativeTranslation = in<XYZ>(frame, translation, "translation");
    return ElementTransformUtils::moveElement(nativeDocument, nativeId, nativeTranslation);
  });
  // Checked outside run for the same reason as in MoveElements, and with the same text, so callers
  // see one failure for both forms.
  frame.check(err, "Move operation failed.");
}

// Copies between views. The overload is chosen by the view arguments, and all three CopyElements
// overloads enter the frame under the same member name, so that name alone does not tell them
// apart.
ElementTransformUtilsProxy::Ids ElementTransformUtilsProxy::CopyElements(
    const clr::Ref<ViewProxy>& sourceView, const Ids& elementsToCopy,
    const clr::Ref<ViewProxy>& destinationView, const clr::Ref<TransformProxy>& additionalTransform,
    const clr::Ref<CopyPasteOptionsProxy>& options) {
  auto frame = enterStatic<kClass, "CopyElements">();
  return frame.run([&] {
    DBView* const nativeSource = in<DBView*>(frame, sourceView, "sourceView");
    const auto nativeIds = in<IdSet>(frame, elementsToCopy, "elementsToCopy");
    DBView* const nativeDestination = in<DBView*>(frame, destinationView, "destinationView");
    // Only the transform and the options are marked NullAllowed; a null here reaches the native
    // call as a null pointer, meaning no extra transform.
    Trf* const nativeTransform = in<Trf*>(frame, additionalTransform, "additionalTransform", NullAllowed);
    CopyPasteOptions* const nativeOptions = in<CopyPasteOptions*>(frame, options, "options", NullAllowed);
    // The native result is wrapped straight from the call, so the caller gets a collection of id
    // proxies and no native container.
    return out<clr::ICollection<ElementIdProxy>>(ElementTransformUtils::copyElements(
        nativeSource, nativeIds, nativeDestination, nativeTransform, nativeOptions));
  });
}

// Copies between documents, with the same steps as the view form; only the types of source and
// destination differ. Keep the two in step when changing how the transform or the options are
// handled.
ElementTransformUtilsProxy::Ids ElementTransformUtilsProxy::CopyElements(
    const clr::Ref<DocumentProxy>& sourceDocument, const Ids& elementsToCopy,
    const clr::Ref<DocumentProxy>& destinationDocument, const clr::Ref<TransformProxy>& transform,
    const clr::Ref<CopyPasteOptionsProxy>& options) {
  auto frame = enterStatic<kClass, "CopyElements">();
  return frame.run([&] {
    ADocument* const nativeSource = in<ADocument*>(frame, sourceDocument, "sourceDocument");
    const auto nativeIds = in<IdSet>(frame, elementsToCopy, "elementsToCopy");
    ADocument* const nativeDestination = in<ADocument*>(frame, destinationDocument, "destinationDocument");
    Trf* const nativeTransform = in<Trf*>(frame, transform, "transform", NullAllowed);
    CopyPasteOptions* const nativeOptions = in<CopyPasteOptions*>(frame, options, "options", NullAllowed);
    return out<clr::ICollection<ElementIdProxy>>(ElementTransformUtils::copyElements(
        nativeSource, nativeIds, nativeDestination, nativeTransform, nativeOptions));
  });
}

// Copies with a translation inside one document, so there is no destination, transform or options.
// The translation has no NullAllowed, unlike the transform of the longer forms; a caller wanting
// no offset passes a zero vector.
ElementTransformUtilsProxy::Ids ElementTransformUtilsProxy::CopyElements(
    const clr::Ref<DocumentProxy>& document, const Ids& elementsToCopy,
    const clr::Ref<XYZProxy>& translation) {
  auto frame = enterStatic<kClass, "CopyElements">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeIds = in<IdSet>(frame, elementsToCopy, "elementsToCopy");
    const auto nativeTranslation = in<XYZ>(frame, translation, "translation");
    return out<clr::ICollection<ElementIdProxy>>(
        ElementTransformUtils::copyElements(nativeDocument, nativeIds, nativeTranslation));
  });
}

// Takes one id but still returns a collection, so callers can treat its result like that of
// CopyElements.
ElementTransformUtilsProxy::Ids ElementTransformUtilsProxy::CopyElement(
    const clr::Ref<DocumentProxy>& document, const clr::Ref<ElementIdProxy>& elementToCopy,
    const clr::Ref<XYZProxy>& translation) {
  auto frame = enterStatic<kClass, "CopyElement">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeId = in<ElementId>(frame, elementToCopy, "elementToCopy");
    const auto nativeTranslation = in<XYZ>(frame, translation, "translation");
    return out<clr::ICollection<ElementIdProxy>>(
        ElementTransformUtils::copyElement(nativeDocument, nativeId, nativeTranslation));
  });
}

// Returns a list where the copy methods return a collection, because the position of each id is
// part of the result.
clr::Ref<clr::IList<ElementIdProxy>> ElementTransformUtilsProxy::MirrorElements(
    const clr::Ref<DocumentProxy>& document, const Ids& elementsToMirror, const clr::Ref<PlaneProxy>& plane,
    bool mirrorCopies) {
  auto frame = enterStatic<kClass, "MirrorElements">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeIds = in<IdSet>(frame, elementsToMirror, "elementsToMirror");
    Plane* const nativePlane = in<Plane*>(frame, plane, "plane");
    // The native call takes the plane itself, not a pointer, so the conversion has to yield a
    // non-null pointer. Adding NullAllowed to the plane would let a null reach this dereference.
    // The mirrorCopies flag is passed on unchanged.
    return out<clr::IList<ElementIdProxy>>(
        ElementTransformUtils::mirrorElements(nativeDocument, nativeIds, *nativePlane, mirrorCopies));
  });
}

// Unlike MirrorElements, this form has no mirrorCopies flag and gives no ids back, so a caller who
// needs either has to use the plural form with one id.
void ElementTransformUtilsProxy::MirrorElement(const clr::Ref<DocumentProxy>& document,
                                               const clr::Ref<ElementIdProxy>& elementToMirror,
                                               const clr::Ref<PlaneProxy>& plane) {
  auto frame = enterStatic<kClass, "MirrorElement">();
  frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeId = in<ElementId>(frame, elementToMirror, "elementToMirror");
    Plane* const nativePlane = in<Plane*>(frame, plane, "plane");
    ElementTransformUtils::mirrorElement(nativeDocument, nativeId, *nativePlane);
  });
}

// The angle goes to the native call as given, with no conversion and no range check here. No code
// or ids are returned, so a failure can reach the caller only as an exception.
void ElementTransformUtilsProxy::RotateElements(const clr::Ref<DocumentProxy>& document,
                                                const Ids& elementsToRotate, const clr::Ref<LineProxy>& axis,
                                                double angle) {
  auto frame = enterStatic<kClass, "RotateElements">();
  frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeIds = in<IdSet>(frame, elementsToRotate, "elementsToRotate");
    // The axis is read through a const pointer and dereferenced below, so it must be non-null,
    // like the mirror plane.
    const GLine* const nativeAxis = in<const GLine*>(frame, axis, "axis");
    ElementTransformUtils::rotateElements(nativeDocument, nativeIds, *nativeAxis, angle);
  });
}

void ElementTransformUtilsProxy::RotateElement(const clr::Ref<DocumentProxy>& document,
                                               const clr::Ref<ElementIdProxy>& elementToRotate,
                                               const clr::Ref<LineProxy>& axis, double angle) {
  auto frame = enterStatic<kClass, "RotateElement">();
  frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    const auto nativeId = in<ElementId>(frame, elementToRotate, "elementToRotate");
    const GLine* const nativeAxis = in<const GLine*>(frame, axis, "axis");
    // Same axis and angle rules as RotateElements, with a single id in place of the set.
    ElementTransformUtils::rotateElement(nativeDocument, nativeId, *nativeAxis, angle);
  });
}

// Computes a transform and moves nothing. The order of the views matters: the first is the source
// and the second the destination, and both are needed.
clr::Ref<TransformProxy> ElementTransformUtilsProxy::GetTransformFromViewToView(
    const clr::Ref<ViewProxy>& sourceView, const clr::Ref<ViewProxy>& destinationView) {
  auto frame = enterStatic<kClass, "GetTransformFromViewToView">();
  return frame.run([&] {
    DBView* const nativeSource = in<DBView*>(frame, sourceView, "sourceView");
    DBView* const nativeDestination = in<DBView*>(frame, destinationView, "destinationView");
    // The wrapping happens inside run, so a failure while making the proxy is handled like one in
    // the native call.
    return out<TransformProxy>(
        ElementTransformUtils::getTransformFromViewToView(nativeSource, nativeDestination));
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
