#pragma once
// Moving, copying, mirroring and rotating elements of a document, and the journaling switch of
// transactions.
//
// Rules of the transform utilities: every id must name an element of the document
// (ObjectNotFoundException otherwise); only transformable elements (TransformableElement)
// change, and copying, mirroring or rotating another element fails with
// InvalidOperationApplicationException, while moving one returns a non-zero Err. A failure
// changes nothing. Copies are made from the highest source id down, so the copy of the
// lowest source gets the highest new id; the built-in parameters are copied with the element.

#include <cstdint>

#include <basekit/Values.h>
#include <corebrixdb/ApiSupport.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DBView.h>
#include <zarpodb/Err.h>

#include <Arr.h>
#include <Owner.h>
#include <crs/Set.h>

class ElementTransformUtils {
 public:
  ElementTransformUtils() = delete;

  // Err of a move that an element refuses.
  static constexpr Err kErrNotMovable = 1;

  // False for a null document, an empty set, an id the document does not hold or an element
  // that does not transform.
  static bool canMirrorElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds);
  static bool canMirrorElement(ADocument* document, ElementId elementId);

  static Err moveElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds, XYZ translation);
  static Err moveElement(ADocument* document, ElementId elementId, XYZ translation);

  // The copies go into the destination's document, placed by the transform (none: as they are).
  static crs_impl::Set<ElementId> copyElements(DBView* sourceView, const crs_impl::Set<ElementId>& elementIds,
                                               DBView* destinationView, const Trf* additionalTransform,
                                               const CopyPasteOptions* options);
  static crs_impl::Set<ElementId> copyElements(ADocument* sourceDocument,
                                               const crs_impl::Set<ElementId>& elementIds,
                                               ADocument* destinationDocument, const Trf* transform,
                                               const CopyPasteOptions* options);
  static crs_impl::Set<ElementId> copyElements(ADocument* document,
                                               const crs_impl::Set<ElementId>& elementIds, XYZ translation);
  static crs_impl::Set<ElementId> copyElement(ADocument* document, ElementId elementId, XYZ translation);

  // Mirrors the elements, or copies of them, in the plane; the array holds the mirrored
  // elements (or the copies), paired with the sources in ascending id order. Throws
  // InvalidArgumentException ("plane") for an invalid plane.
  static Arr<ElementId> mirrorElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds,
                                       Plane plane, bool mirrorCopies);
  static void mirrorElement(ADocument* document, ElementId elementId, Plane plane);

  // Rotates by angle (radians, right-handed) about the line through the axis's ends. Throws
  // InvalidArgumentException ("axis") for an axis of no length.
  static void rotateElements(ADocument* document, const crs_impl::Set<ElementId>& elementIds, GLine axis,
                             double angle);
  static void rotateElement(ADocument* document, ElementId elementId, GLine axis, double angle);

  // The identity for two views of one document; none for views of different documents or a
  // view in none.
  static Owner<Trf> getTransformFromViewToView(const DBView* sourceView, const DBView* destinationView);
};

// Whether transactions are journaled: on until stopped. Calls are neither counted nor paired.
class SupressJournalingTransactions {
 public:
  SupressJournalingTransactions() = delete;

  static void stopJournaling();
  static void resumeJournaling();
  static bool isJournaling() noexcept;
};
