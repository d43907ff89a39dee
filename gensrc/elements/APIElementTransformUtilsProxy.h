/*
 * Declares the managed entry points for changing the placement of elements, grouped as a plural
 * form taking a collection of ids and a singular form taking one. The caller supplies the document
 * or views with every call, since the class holds no state. Moves report failure by exception,
 * copies and plural mirroring return ids, and rotation returns nothing. The CanMirror queries are
 * separate: a caller who wants the answer has to ask before mirroring, because the mirror methods
 * do not ask themselves.
 */
#pragma once
// Moving, copying, mirroring and rotating elements: statics only, never instantiated.

#include <clr/ICollection.h>
#include <clr/Object.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Forward declarations are enough here because the signatures only name these types inside
// clr::Ref; the .cpp includes the full headers it needs for conversion.
class DocumentProxy;
class ElementIdProxy;
class ViewProxy;
class XYZProxy;
class TransformProxy;
class CopyPasteOptionsProxy;
class PlaneProxy;
class LineProxy;

class ElementTransformUtilsProxy final : public clr::Object {
 public:
  // Used as a template argument when a frame is opened, so it has to stay a compile-time constant.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ElementTransformUtilsProxy";
  using Ids = clr::Ref<clr::ICollection<ElementIdProxy>>;

  ElementTransformUtilsProxy() = delete;

  static bool CanMirrorElements(const clr::Ref<DocumentProxy>& ADoc, const Ids& elemIds);
  static bool CanMirrorElement(const clr::Ref<DocumentProxy>& ADoc, const clr::Ref<ElementIdProxy>& elemId);
  // A non-zero native code fails with InvalidOperationExceptionProxy "Move operation failed.".
  static void MoveElements(const clr::Ref<DocumentProxy>& document, const Ids& elementsToMove,
                           const clr::Ref<XYZProxy>& translation);
  // Fails in the same way as MoveElements, with the same message.
  static void MoveElement(const clr::Ref<DocumentProxy>& document,
                          const clr::Ref<ElementIdProxy>& elementToMove,
                          const clr::Ref<XYZProxy>& translation);
  // The new ids in ascending order; a null transform or options passes as none.
  static Ids CopyElements(const clr::Ref<ViewProxy>& sourceView, const Ids& elementsToCopy,
                          const clr::Ref<ViewProxy>& destinationView,
                          const clr::Ref<TransformProxy>& additionalTransform,
                          const clr::Ref<CopyPasteOptionsProxy>& options);
  // Between documents; a null transform or options is accepted as in the view form.
  static Ids CopyElements(const clr::Ref<DocumentProxy>& sourceDocument, const Ids& elementsToCopy,
                          const clr::Ref<DocumentProxy>& destinationDocument,
                          const clr::Ref<TransformProxy>& transform,
                          const clr::Ref<CopyPasteOptionsProxy>& options);
  // Within one document; the translation takes the place of the destination and the transform.
  static Ids CopyElements(const clr::Ref<DocumentProxy>& document, const Ids& elementsToCopy,
                          const clr::Ref<XYZProxy>& translation);
  static Ids CopyElement(const clr::Ref<DocumentProxy>& document,
                         const clr::Ref<ElementIdProxy>& elementToCopy,
                         const clr::Ref<XYZProxy>& translation);
  // The ids in the native array's order.
  static clr::Ref<clr::IList<ElementIdProxy>> MirrorElements(const clr::Ref<DocumentProxy>& document,
                                                             const Ids& elementsToMirror,
                                                             const clr::Ref<PlaneProxy>& plane,
                                                             bool mirrorCopies);
  // Returns no ids and offers no choice about copies, unlike MirrorElements.
  static void MirrorElement(const clr::Ref<DocumentProxy>& document,
                            const clr::Ref<ElementIdProxy>& elementToMirror,
                            const clr::Ref<PlaneProxy>& plane);
  // The angle is handed on as given, without a range check.
  static void RotateElements(const clr::Ref<DocumentProxy>& document, const Ids& elementsToRotate,
                             const clr::Ref<LineProxy>& axis, double angle);
  static void RotateElement(const clr::Ref<DocumentProxy>& document,
                            const clr::Ref<ElementIdProxy>& elementToRotate, const clr::Ref<LineProxy>& axis,
                            double angle);
  // A proxy owning the native transform; null when there is none.
  static clr::Ref<TransformProxy> GetTransformFromViewToView(const clr::Ref<ViewProxy>& sourceView,
                                                             const clr::Ref<ViewProxy>& destinationView);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
