#pragma once
#include <cstddef>
// Element classes of curves, connectors, forms, reference points, calculation points, sketches
// and the filters and edit scopes over them.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>

// Connector elements and their domain and data.
#include <corebrixdb/Connectors.h>

// Elements whose geometry can be joined into geometry combinations.
class CombinableElement : public Element {
  A_DECLARE_RUNTIME_CLASS(CombinableElement)
 public:
  CombinableElement() = default;
  ~CombinableElement() override;
};

// A generic form: the family's solid and void forms.
class GenSweep : public CombinableElement {
  A_DECLARE_RUNTIME_CLASS(GenSweep)
 public:
  GenSweep() = default;
  ~GenSweep() override;
};

class BlendElem : public GenSweep {
  A_DECLARE_RUNTIME_CLASS(BlendElem)
 public:
  BlendElem() = default;
  ~BlendElem() override;
};

class ExtrusionElem : public GenSweep {
  A_DECLARE_RUNTIME_CLASS(ExtrusionElem)
 public:
  ExtrusionElem() = default;
  ~ExtrusionElem() override;
};

class RevolutionElem : public GenSweep {
  A_DECLARE_RUNTIME_CLASS(RevolutionElem)
 public:
  RevolutionElem() = default;
  ~RevolutionElem() override;
};

class SweepElem : public GenSweep {
  A_DECLARE_RUNTIME_CLASS(SweepElem)
 public:
  SweepElem() = default;
  ~SweepElem() override;
};

class SweptBlendElem : public GenSweep {
  A_DECLARE_RUNTIME_CLASS(SweptBlendElem)
 public:
  SweptBlendElem() = default;
  ~SweptBlendElem() override;
};

class FamilyGeomCombination : public CombinableElement {
  A_DECLARE_RUNTIME_CLASS(FamilyGeomCombination)
 public:
  FamilyGeomCombination() = default;
  ~FamilyGeomCombination() override;
};

class ProjectInfo : public Element {
  A_DECLARE_RUNTIME_CLASS(ProjectInfo)
 public:
  ProjectInfo() = default;
  ~ProjectInfo() override;
};

// A type of insertable family objects.
class InsertableObj : public ElementType {
  A_DECLARE_RUNTIME_CLASS(InsertableObj)
 public:
  InsertableObj() = default;
  ~InsertableObj() override;
};

// The points a spatial element's calculations use; the general kind has a marker position.
// The members below consult FaultInjector as "Class::member".
class SpatialElementCalculationLocation : public Element {
  A_DECLARE_RUNTIME_CLASS(SpatialElementCalculationLocation)
 public:
  SpatialElementCalculationLocation() = default;
  explicit SpatialElementCalculationLocation(const XYZ& markerPosition) noexcept
      : m_markerPosition(markerPosition) {}
  ~SpatialElementCalculationLocation() override;

  void setMarkerPosition(const XYZ& position) noexcept { m_markerPosition = position; }

  XYZ getMarkerPosition() const;

 private:
  XYZ m_markerPosition;
};

class SpatialElementCalculationPoint : public SpatialElementCalculationLocation {
  A_DECLARE_RUNTIME_CLASS(SpatialElementCalculationPoint)
 public:
  SpatialElementCalculationPoint() = default;
  explicit SpatialElementCalculationPoint(const XYZ& position) noexcept : m_position(position) {}
  ~SpatialElementCalculationPoint() override;

  XYZ getPosition() const;
  // Throws InvalidArgumentException for a point that is not finite.
  void setPosition(const XYZ& position);

 private:
  XYZ m_position;
};

// A from and a to position, on either side of what the pair spans (a door between two rooms).
// A position is acceptable when it is finite and at least kMinimumSeparation from the other one.
class SpatialElementFromToCalculationPoints : public SpatialElementCalculationLocation {
  A_DECLARE_RUNTIME_CLASS(SpatialElementFromToCalculationPoints)
 public:
  static constexpr double kMinimumSeparation = 0.5;

  SpatialElementFromToCalculationPoints() : m_to(kMinimumSeparation, 0, 0) {}
  SpatialElementFromToCalculationPoints(const XYZ& from, const XYZ& to) noexcept : m_from(from), m_to(to) {}
  ~SpatialElementFromToCalculationPoints() override;

  // Without consulting anything, for the library's own rules and tests.
  const XYZ& fromPosition() const noexcept { return m_from; }
  const XYZ& toPosition() const noexcept { return m_to; }

  XYZ getFromPosition() const;
  XYZ getToPosition() const;
  // Throw InvalidArgumentException for a position that is not acceptable.
  void setFromPosition(const XYZ& fromPosition);
  void setToPosition(const XYZ& toPosition);
  // Exchanges the two positions.
  void flip();
  bool isAcceptableFromPosition(const XYZ& fromPosition) const;
  bool isAcceptableToPosition(const XYZ& toPosition) const;
  // The nearest acceptable position: an acceptable one unchanged, one too near the other position
  // pushed away from it to the minimum separation. Changes nothing; throws
  // InvalidArgumentException for a point that is not finite.
  XYZ makeFromPositionAcceptable(const XYZ& newFromLocation) const;
  XYZ makeToPositionAcceptable(const XYZ& newToLocation) const;

 private:
  XYZ m_from;
  XYZ m_to;
};

// The root of element filters: a filter decides which elements of a document pass.
class ElementFilter : public AObject {
  A_DECLARE_RUNTIME_CLASS(ElementFilter)
 public:
  explicit ElementFilter(bool inverted = false) noexcept : m_inverted(inverted) {}
  ~ElementFilter() override;

  bool isInverted() const noexcept { return m_inverted; }

 private:
  bool m_inverted;
};

// Filters that must look at each element's data to decide.
class ElementSlowFilter : public ElementFilter {
  A_DECLARE_RUNTIME_CLASS(ElementSlowFilter)
 public:
  explicit ElementSlowFilter(bool inverted = false) noexcept : ElementFilter(inverted) {}
  ~ElementSlowFilter() override;
};

// Passes the elements whose geometry intersects a given geometry. Model elements with geometry
// of their own (forms and their combinations, connectors) are of a supported category.
class ElementIntersectsFilter : public ElementSlowFilter {
  A_DECLARE_RUNTIME_CLASS(ElementIntersectsFilter)
 public:
  explicit ElementIntersectsFilter(bool inverted = false) noexcept : ElementSlowFilter(inverted) {}
  ~ElementIntersectsFilter() override;

  static bool isCategorySupported(const Element* element);
  // Of a supported category and in a document.
  static bool isElementSupported(const Element* element);
};

// The one-argument constructors are constructors of their own: not inverted.
class ElementIntersectsElementFilter : public ElementIntersectsFilter {
  A_DECLARE_RUNTIME_CLASS(ElementIntersectsElementFilter)
 public:
  ElementIntersectsElementFilter() = default;
  // Both throw InvalidArgumentException ("element") for a null element.
  explicit ElementIntersectsElementFilter(const Element* element);
  ElementIntersectsElementFilter(const Element* element, bool inverted);
  ~ElementIntersectsElementFilter() override;

  // The element while it lives; null for a filter made without one or once it was deleted.
  Element* getElement() const;

 private:
  ProxyLink m_element;
};

class ElementIntersectsSolidFilter : public ElementIntersectsFilter {
  A_DECLARE_RUNTIME_CLASS(ElementIntersectsSolidFilter)
 public:
  ElementIntersectsSolidFilter() = default;
  // The filter keeps a copy of the solid. Both throw InvalidArgumentException ("solid") for a
  // null solid.
  explicit ElementIntersectsSolidFilter(const GBRep* solid);
  ElementIntersectsSolidFilter(const GBRep* solid, bool inverted);
  ~ElementIntersectsSolidFilter() override;

  // Null for a filter made without a solid.
  GBRep* getSolid();

 private:
  std::unique_ptr<GBRep> m_solid;
};

// A scope in which a document is edited in a mode of its own; active until it ends.
class EditScope : public AObject {
  A_DECLARE_RUNTIME_CLASS(EditScope)
 public:
  EditScope() = default;
  ~EditScope() override;

  bool isActive() const noexcept { return m_active; }
  void setActive(bool active) noexcept { m_active = active; }

 private:
  bool m_active = false;
};

// Edits the sketch of one element of a document, in a transaction of the given name. The members
// below consult FaultInjector as "SketchEditScope::member" (the constructor as
// "SketchEditScope::SketchEditScope").
class SketchEditScope : public EditScope {
  A_DECLARE_RUNTIME_CLASS(SketchEditScope)
 public:
  SketchEditScope() = default;
  // Throws InvalidArgumentException for a null document or an empty transaction name.
  SketchEditScope(ADocument* document, const AString& transactionName);
  ~SketchEditScope() override;

  ElementId getSketchId() const noexcept { return m_sketchId; }
  void setSketchId(ElementId id) noexcept { m_sketchId = id; }
  // Null once the document is closed: the scope then answers as a scope of no document.
  ADocument* getDocument() const noexcept { return m_document.get(); }
  const AString& getTransactionName() const noexcept { return m_transactionName; }

  // Starts editing a sketch that supports it; refused while the scope is active.
  void start(ElementId sketchId);
  // Gives an element without a sketch a new one on no sketch plane and starts editing it.
  void startWithNewSketch(ElementId elementId);
  // A sketch of the scope's document that has an owner element in the document.
  bool isSketchEditingSupported(ElementId sketchId) const;
  // An element of the document, not a sketch, that no sketch of the document belongs to.
  bool isElementWithoutSketch(ElementId elementId) const;
  // An element of the document whose sketch supports editing.
  bool isSketchEditingSupportedForSketchBasedElement(ElementId elemId) const;

 private:
  void checkStartable() const;

  DocumentLink m_document;
  AString m_transactionName;
  ElementId m_sketchId;
};

// A plane that elements are drawn on; one made on a level is associated with it.
class SketchPlane : public Element, public LevelAssociationHolder {
  A_DECLARE_RUNTIME_CLASS(SketchPlane)
  COREBRIX_LIVE_COUNT(SketchPlane)
 public:
  SketchPlane() = default;
  explicit SketchPlane(const Plane& plane) noexcept : m_plane(plane) {}
  ~SketchPlane() override;

  // The stored plane, for the library's own rules (consults nothing).
  const Plane& plane() const noexcept { return m_plane; }
  void setIsSuitableForModelElements(bool suitable) noexcept { m_isSuitableForModelElements = suitable; }

  bool getIsSuitableForModelElements() const;
  // A new sketch plane of the document on a valid plane (see Plane::isValid).
  static SketchPlane* create(ADocument* document, const Plane& plane);
  // On the plane of the referenced element: a datum that lies in a plane, or a sketch plane.
  static SketchPlane* create(ADocument* document, const Pick* planarFaceReference);
  // On the plane of the datum; a level's sketch plane is associated with the level.
  static SketchPlane* create(ADocument* document, ElementId datumId);
  // A copy of the plane.
  Owner<Plane> getPlane();
  // A reference to the plane; empty while the sketch plane is in no document.
  Owner<Pick> getPlaneReference();

 private:
  static SketchPlane* createOn(ADocument* document, const Element& source, const wchar_t* argument);
  Element* associatedElement() noexcept override { return this; }

  Plane m_plane;
  bool m_isSuitableForModelElements = true;
};

// Elements drawn on a sketch plane.
class SketchBase : public Element {
  A_DECLARE_RUNTIME_CLASS(SketchBase)
 public:
  SketchBase() = default;
  ~SketchBase() override;
};

// The sketch of an element (its owner): the sketch plane it is drawn on and the elements it holds.
class Sketch : public SketchBase, public LevelAssociationHolder {
  A_DECLARE_RUNTIME_CLASS(Sketch)
 public:
  Sketch() = default;
  Sketch(ElementId sketchPlaneId, ElementId ownerId) noexcept
      : m_sketchPlaneId(sketchPlaneId), m_ownerId(ownerId) {}
  ~Sketch() override;

  ElementId getSketchPlaneId() const noexcept { return m_sketchPlaneId; }
  void setSketchPlaneId(ElementId id) noexcept { m_sketchPlaneId = id; }
  void setSketchOwnerId(ElementId id) noexcept { m_ownerId = id; }
  // The stored owner, for the library's own rules (consults nothing).
  ElementId ownerId() const noexcept { return m_ownerId; }
  void addElementId(ElementId id) { m_elementIds.push_back(id); }

  // The sketch plane of the document with the stored id; null when there is none.
  SketchPlane* getSketchPlane();
  ElementId getSketchOwnerId();
  // The held elements still in the document (all of them while the sketch is in none), in the
  // order they were added.
  Arr<ElementId> getAllElements();

 private:
  Element* associatedElement() noexcept override { return this; }

  ElementId m_sketchPlaneId;
  ElementId m_ownerId;
  std::vector<ElementId> m_elementIds;
};

class Path3d : public SketchBase {
  A_DECLARE_RUNTIME_CLASS(Path3d)
 public:
  Path3d() = default;
  ~Path3d() override;
};

// Splits a face of an element along curves: the split element and the boundary loops, each held
// by the splitter (a loop may be missing). The members below consult FaultInjector as
// "FaceSplitter::member".
class FaceSplitter : public Element {
  A_DECLARE_RUNTIME_CLASS(FaceSplitter)
 public:
  FaceSplitter() = default;
  explicit FaceSplitter(ElementId splitElementId) noexcept : m_splitElementId(splitElementId) {}
  ~FaceSplitter() override;

  // A null loop stands for a boundary that is missing.
  void addBoundary(std::unique_ptr<CurveLoop> loop) { m_boundaries.push_back(std::move(loop)); }

  ElementId getSplitElementId() const;
  // Copies of the loops, in order, an empty slot where a loop is missing.
  OwnerArr<CurveLoop> getBoundaries() const;

 private:
  ElementId m_splitElementId;
  std::vector<std::unique_ptr<CurveLoop>> m_boundaries;
};

// Checks that curve loops may bound a sketch or a region: every loop closed and, for each
// check, in the plane it names. Each check consults FaultInjector as "BoundaryValidation::member".
class BoundaryValidation : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(BoundaryValidation)
 public:
  BoundaryValidation() = default;
  ~BoundaryValidation();

  // At least one loop; every loop present, closed and horizontal, all at one height.
  static bool isValidHorizontalBoundary(const OwnerArr<CurveLoop>& curveLoops);
  // A plan or drafting view of the document (they are drawn in the horizontal plane) and a valid
  // horizontal boundary. Throws InvalidArgumentException for a null document.
  static bool isValidBoundaryOnView(ADocument* document, ElementId viewId,
                                    const OwnerArr<CurveLoop>& curveLoops);
  // At least one loop; every loop present, closed and in the sketch plane's plane. Throws
  // InvalidArgumentException for a null sketch plane.
  static bool isValidBoundaryOnSketchPlane(const SketchPlane* sketchPlane,
                                           const OwnerArr<CurveLoop>& curveLoops);
};

// How curve loops are validated.
class ValidateCurveLoopsOptions : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ValidateCurveLoopsOptions)
 public:
  ValidateCurveLoopsOptions() = default;
  ValidateCurveLoopsOptions(bool allowOpenLoops, double tolerance) noexcept
      : m_allowOpenLoops(allowOpenLoops), m_tolerance(tolerance) {}
  ~ValidateCurveLoopsOptions();

  bool getAllowOpenLoops() const noexcept { return m_allowOpenLoops; }
  double getTolerance() const noexcept { return m_tolerance; }

 private:
  bool m_allowOpenLoops = false;
  double m_tolerance = 1e-9;
};

// A group of view-specific elements. Not wrapped by a proxy class of its own: it crosses as an element.
class DetailGroup : public Element {
  A_DECLARE_RUNTIME_CLASS(DetailGroup)
 public:
  DetailGroup() = default;
  ~DetailGroup() override;
};

// A native object that no proxy library wraps, not even through a base class.
class UnwrappedNativeThing : public AObject {
  A_DECLARE_RUNTIME_CLASS(UnwrappedNativeThing)
 public:
  UnwrappedNativeThing() = default;
  ~UnwrappedNativeThing() override;
};

// Declared apart, over the classes above.
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/ReferencePoints.h>
