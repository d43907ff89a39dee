#pragma once
// Reference points and what places them: the placement data objects a point owns, locations
// measured along curves, references into element geometry resolved to geometry nodes and planes,
// and the choice of a sketch plane for a plane reference.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/Referenceable.h>
#include <basekit/UVUtils.h>
#include <basekit/Values.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/Err.h>
#include <zarpodb/GeomRef.h>

#include <Owner.h>

class AtomList;
class ControlledConstDocAccess;
class CurveElem;
class DBView;

// Access to a document for operations that may change it.
class ControlledDocAccess {
 public:
  explicit ControlledDocAccess(ADocument& document) noexcept : m_pDocument(&document) {}

  ADocument& getDocument() const noexcept { return *m_pDocument; }

 private:
  ADocument* m_pDocument;
};

// The access to the document that holds the element; InvalidOperationException when it is in none.
ControlledDocAccess getControlledDocAccess(const Element& element);

// Allocation and release through the class itself, counting what is allocated and not yet given
// back, so that a construction that fails can be seen to return its memory.
template <class T>
class ClassAllocated {
 public:
  static void* operator new(std::size_t size) {
    void* p = ::operator new(size);
    s_allocated.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  static void operator delete(void* p) noexcept {
    if (!p) return;
    s_allocated.fetch_sub(1, std::memory_order_relaxed);
    ::operator delete(p);
  }
  static int32_t allocationCount() noexcept { return s_allocated.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<int32_t> s_allocated{0};
};

// A location measured along a curve: how it is measured, the value, and the end measured from.
class PointLocationOnCurve final : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(PointLocationOnCurve)
  COREBRIX_LIVE_COUNT(PointLocationOnCurve)
 public:
  // The measurement types and ends a location is valid with.
  enum MeasurementType : int32_t {
    NonNormalizedCurveParameter = 1,
    NormalizedCurveParameter = 2,
    SegmentLength = 3,
    NormalizedSegmentLength = 4,
    ChordLength = 5,
    Angle = 6,
  };
  enum MeasureFrom : int32_t { Beginning = 1, End = 2 };

  PointLocationOnCurve() = default;
  PointLocationOnCurve(int32_t measurementType, double value, int32_t measureFrom);
  PointLocationOnCurve(const PointLocationOnCurve&) = default;
  ~PointLocationOnCurve() override;
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  // Plain reads, for the library's own rules.
  double getValue() const noexcept { return m_value; }

  int32_t getMeasurementType() const;
  double getMeasurementValue() const;
  int32_t getMeasureFrom() const;
  void setMeasurementTypeForAPI(int32_t measurementType);
  void setMeasurementValueForAPI(double value);
  void setMeasureFromForAPI(int32_t measureFrom);

  // A known type and end, and a value the node admits: normalized values within [0, 1], lengths
  // not negative, and an angle only on an arc. The node is a curve or an edge (another node
  // admits no location).
  bool isValidLocationOnCurve(const Element* element, const GNode* node) const;

 private:
  int32_t m_measurementType = 0;
  double m_value = 0.0;
  int32_t m_measureFrom = 0;
};

// What places a point element. A point owns its reference; each kind is allocated through its
// class, and its constructor can be made to fail.
class PointElementReference : public AObject {
  A_DECLARE_RUNTIME_CLASS(PointElementReference)
 public:
  PointElementReference() = default;
  ~PointElementReference() override;
};

class PointOnSketchData : public PointElementReference, public ClassAllocated<PointOnSketchData> {
  A_DECLARE_RUNTIME_CLASS(PointOnSketchData)
  COREBRIX_LIVE_COUNT(PointOnSketchData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointOnSketchData(ElementId sketchPlaneId, const UVUtils::UV& position, double offset);
  ~PointOnSketchData() override;

  ElementId getSketchPlaneId() const noexcept { return m_sketchPlaneId; }
  const UV& getPosition() const noexcept { return m_position; }
  double getOffset() const noexcept { return m_offset; }

 private:
  ElementId m_sketchPlaneId;
  UV m_position;
  double m_offset;
};

// On a curve element, or on a geometric curve of another element's geometry.
class PointOnCurveElementData : public PointElementReference, public ClassAllocated<PointOnCurveElementData> {
  A_DECLARE_RUNTIME_CLASS(PointOnCurveElementData)
  COREBRIX_LIVE_COUNT(PointOnCurveElementData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointOnCurveElementData(CurveElem* element, const PointLocationOnCurve& location);
  PointOnCurveElementData(const ControlledDocAccess& access, const GeomRef& geomRef,
                          const PointLocationOnCurve& location);
  ~PointOnCurveElementData() override;

  // The curve element's id for the first form; the referenced element's for the second.
  ElementId getCurveElementId() const noexcept { return m_geomRef.getElementId(); }
  const GeomRef& getGeomRef() const noexcept { return m_geomRef; }
  bool isOnCurveElement() const noexcept { return m_onCurveElement; }
  const PointLocationOnCurve& getLocation() const noexcept { return m_location; }

 private:
  GeomRef m_geomRef;
  bool m_onCurveElement;
  PointLocationOnCurve m_location;
};

class PointOnEdgeData : public PointElementReference, public ClassAllocated<PointOnEdgeData> {
  A_DECLARE_RUNTIME_CLASS(PointOnEdgeData)
  COREBRIX_LIVE_COUNT(PointOnEdgeData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointOnEdgeData(const ControlledDocAccess& access, const GeomRef& geomRef, const PointLocationOnCurve& location);
  ~PointOnEdgeData() override;

  const GeomRef& getGeomRef() const noexcept { return m_geomRef; }
  const PointLocationOnCurve& getLocation() const noexcept { return m_location; }

 private:
  GeomRef m_geomRef;
  PointLocationOnCurve m_location;
};

class PointOnFaceData : public PointElementReference, public ClassAllocated<PointOnFaceData> {
  A_DECLARE_RUNTIME_CLASS(PointOnFaceData)
  COREBRIX_LIVE_COUNT(PointOnFaceData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  // InvalidArgumentException for a null document or face.
  PointOnFaceData(ADocument* document, const Pick* face, const UVUtils::UV& uv);
  ~PointOnFaceData() override;

  const Pick& getFace() const noexcept { return m_face; }
  const UV& getUV() const noexcept { return m_uv; }

 private:
  Pick m_face;
  UV m_uv;
};

class PointOnEdgeFaceIntersectionData : public PointElementReference,
                                        public ClassAllocated<PointOnEdgeFaceIntersectionData> {
  A_DECLARE_RUNTIME_CLASS(PointOnEdgeFaceIntersectionData)
  COREBRIX_LIVE_COUNT(PointOnEdgeFaceIntersectionData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointOnEdgeFaceIntersectionData(const ControlledDocAccess& access, const GeomRef& edge, const GeomRef& face,
                                  bool orientWithEdge);
  ~PointOnEdgeFaceIntersectionData() override;

  const GeomRef& getEdge() const noexcept { return m_edge; }
  const GeomRef& getFace() const noexcept { return m_face; }
  bool getOrientWithEdge() const noexcept { return m_orientWithEdge; }

 private:
  GeomRef m_edge;
  GeomRef m_face;
  bool m_orientWithEdge;
};

class PointOnEdgeEdgeIntersectionData : public PointElementReference,
                                        public ClassAllocated<PointOnEdgeEdgeIntersectionData> {
  A_DECLARE_RUNTIME_CLASS(PointOnEdgeEdgeIntersectionData)
  COREBRIX_LIVE_COUNT(PointOnEdgeEdgeIntersectionData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointOnEdgeEdgeIntersectionData(const ControlledDocAccess& access, const GeomRef& edge1, const GeomRef& edge2,
                                  bool flipped);
  ~PointOnEdgeEdgeIntersectionData() override;

  const GeomRef& getEdge1() const noexcept { return m_edge1; }
  const GeomRef& getEdge2() const noexcept { return m_edge2; }
  bool getFlipped() const noexcept { return m_flipped; }

 private:
  GeomRef m_edge1;
  GeomRef m_edge2;
  bool m_flipped;
};

class PointRelativeToPointData : public PointElementReference, public ClassAllocated<PointRelativeToPointData> {
  A_DECLARE_RUNTIME_CLASS(PointRelativeToPointData)
  COREBRIX_LIVE_COUNT(PointRelativeToPointData)
 public:
  using ClassAllocated::operator new;
  using ClassAllocated::operator delete;
  PointRelativeToPointData(const GeomRef& hostPoint, const Trf& offset, bool relative);
  ~PointRelativeToPointData() override;

  const GeomRef& getHostPoint() const noexcept { return m_hostPoint; }
  const Trf& getOffset() const noexcept { return m_offset; }
  bool isRelative() const noexcept { return m_relative; }

 private:
  GeomRef m_hostPoint;
  Trf m_offset;
  bool m_relative;
};

// An element that is one point, placed by the point-element reference it owns.
class PointElement : public Element {
  A_DECLARE_RUNTIME_CLASS(PointElement)
 public:
  PointElement() = default;
  ~PointElement() override;

  // Null until a reference is set.
  const PointElementReference* getPointElementReference() const noexcept { return m_reference.get(); }
  // Takes data over on entry, also when the call then fails. A pinned point keeps its placement,
  // discards data and returns false; otherwise the previous reference goes to previous (deleted
  // when it is null) and the result is true. InvalidArgumentException for a null point or data.
  static bool setPointElementReference(PointElement* point, PointElementReference* data,
                                       Owner<PointElementReference>* previous, bool notify);

  double getRotationAngle() const;
  void setRotationAngle(double radians);
  bool isPinned() const noexcept { return m_pinned; }
  void setPinned(bool pinned) noexcept { m_pinned = pinned; }

 private:
  Owner<PointElementReference> m_reference;
  double m_rotationAngle = 0.0;
  bool m_pinned = false;
};

class ReferencePoint : public PointElement {
  A_DECLARE_RUNTIME_CLASS(ReferencePoint)
 public:
  ReferencePoint() = default;
  explicit ReferencePoint(const XYZ& position) noexcept : m_position(position) {}
  ~ReferencePoint() override;

  const XYZ& getPosition() const noexcept { return m_position; }
  void setPosition(const XYZ& position) noexcept { m_position = position; }

 private:
  XYZ m_position;
};

// An element made of geometry nodes (an imported solid's edges and curves), each named by its
// index, which is what a reference's pick holds.
class ImportedGeometryElem : public Element {
  A_DECLARE_RUNTIME_CLASS(ImportedGeometryElem)
 public:
  ImportedGeometryElem() = default;
  ~ImportedGeometryElem() override;

  int32_t addNode(std::unique_ptr<GNode> node);
  // Null for an index that names no node.
  const GNode* getNode(int32_t index) const noexcept;

 private:
  std::vector<std::unique_ptr<GNode>> m_nodes;
};

// The geometry node a GeomRef of the element names: a curve element's curve (index 0), a node of
// imported geometry; null for any other. The transform, flags and error outputs are optional.
const GNode* getGNodeFromGeomRef(const Element* element, const GeomRef& geomRef, const Trf* transform,
                                 bool* isInstance, Err* err, bool includeInvisible, bool useCache);

// A reference to a plane of an element's geometry, evaluated against a document.
class PlaneRef {
  COREBRIX_LIVE_COUNT(PlaneRef)
 public:
  explicit PlaneRef(const GeomRef& geomRef) noexcept : m_geomRef(geomRef) {}
  PlaneRef(const PlaneRef&) = delete;
  PlaneRef& operator=(const PlaneRef&) = delete;
  virtual ~PlaneRef();

  const GeomRef& getGeomRef() const noexcept { return m_geomRef; }
  // The plane of the referenced datum; non-zero when the element is gone or lies in no plane.
  virtual Err evaluatePlane(const ControlledConstDocAccess& access, Plane& plane, AtomList* atoms) const;

 private:
  GeomRef m_geomRef;
};

// A new plane reference over the GeomRef; null for an empty one.
PlaneRef* newGeomOnPlaneRef(const GeomRef& geomRef);

// A sketch plane on the plane the reference evaluates to, in no document yet; null when it
// evaluates to none.
SketchPlane* newSketchPlane(const ControlledDocAccess& access, const PlaneRef* planeRef, ElementId levelId);

// The sketch plane for new elements: with reuse, a sketch plane of the document on the candidate's
// plane; otherwise (or when there is none) the candidate itself, which it takes from the holder into
// the document. The invalid id for an empty holder.
ElementId chooseSketchPlane(ADocument* document, int32_t constructionKey, ElementId preferredId,
                            Owner<SketchPlane>& candidate, bool reuseExisting, const Element* forElement,
                            const std::vector<SketchPlane*>* candidates);

// The sketch plane and the sketch that lines on the plane go into: the document's sketch on that
// plane, or a new one owned by ownerFamilyId. Non-zero for a null document or plane.
Err getOrCreateSketchPlaneAndSketchForLinesInFamily(ADocument* document, DBView* view, int32_t lineType,
                                                    SketchPlane* plane, ElementId ownerFamilyId,
                                                    ElementId preferredSketchId, SketchPlane** outPlane,
                                                    Sketch** outSketch);
