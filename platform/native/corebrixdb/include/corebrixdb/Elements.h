#pragma once
#include <cstddef>
// Element classes of curves, connectors, forms, reference points, calculation points, sketches
// and the filters and edit scopes over them.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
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
class SpatialElementCalculationLocation : public Element {
  A_DECLARE_RUNTIME_CLASS(SpatialElementCalculationLocation)
 public:
  SpatialElementCalculationLocation() = default;
  ~SpatialElementCalculationLocation() override;

  const XYZ& getMarkerPosition() const noexcept { return m_markerPosition; }
  void setMarkerPosition(const XYZ& position) noexcept { m_markerPosition = position; }

 private:
  XYZ m_markerPosition;
};

class SpatialElementCalculationPoint : public SpatialElementCalculationLocation {
  A_DECLARE_RUNTIME_CLASS(SpatialElementCalculationPoint)
 public:
  SpatialElementCalculationPoint() = default;
  ~SpatialElementCalculationPoint() override;

  const XYZ& getPosition() const noexcept { return m_position; }
  void setPosition(const XYZ& position) noexcept { m_position = position; }

 private:
  XYZ m_position;
};

class SpatialElementFromToCalculationPoints : public SpatialElementCalculationLocation {
  A_DECLARE_RUNTIME_CLASS(SpatialElementFromToCalculationPoints)
 public:
  SpatialElementFromToCalculationPoints() = default;
  ~SpatialElementFromToCalculationPoints() override;

  const XYZ& getFromPosition() const noexcept { return m_from; }
  const XYZ& getToPosition() const noexcept { return m_to; }
  void setPositions(const XYZ& from, const XYZ& to) noexcept {
    m_from = from;
    m_to = to;
  }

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

// Edits the sketch of one element.
class SketchEditScope : public EditScope {
  A_DECLARE_RUNTIME_CLASS(SketchEditScope)
 public:
  SketchEditScope() = default;
  ~SketchEditScope() override;

  ElementId getSketchId() const noexcept { return m_sketchId; }
  void setSketchId(ElementId id) noexcept { m_sketchId = id; }

 private:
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

// Splits a face of an element along curves.
class FaceSplitter : public Element {
  A_DECLARE_RUNTIME_CLASS(FaceSplitter)
 public:
  FaceSplitter() = default;
  ~FaceSplitter() override;
};

// Checks that curve loops may bound a sketch or a region.
class BoundaryValidation : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(BoundaryValidation)
 public:
  BoundaryValidation() = default;
  ~BoundaryValidation();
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
