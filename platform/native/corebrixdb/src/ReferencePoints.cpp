/*
 * Describes how a point is placed on other geometry and resolves the references that such
 * placements and sketch planes rest on. The placement classes only store their inputs; a point
 * takes ownership of one of them through setPointElementReference. For planes, the path runs from
 * a geometry reference to a PlaneRef, through evaluatePlane to a new SketchPlane, and then through
 * chooseSketchPlane into the document. Sketches are then found or created by the id of their
 * plane, so the plane has to be in the document first. Failures are reported as exceptions, null
 * results or error codes, depending on the function.
 */
#include <corebrixdb/ReferencePoints.h>

#include <cmath>
#include <utility>

#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

// The second name is the parent class. The placement classes all sit directly under
// PointElementReference, while ImportedGeometryElem is an Element and can therefore be looked up
// by kind in getGNodeFromGeomRef.
A_DEFINE_RUNTIME_CLASS(PointElementReference, AObject);
A_DEFINE_RUNTIME_CLASS(PointOnSketchData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointOnCurveElementData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointOnEdgeData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointOnFaceData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointOnEdgeFaceIntersectionData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointOnEdgeEdgeIntersectionData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(PointRelativeToPointData, PointElementReference);
A_DEFINE_RUNTIME_CLASS(ImportedGeometryElem, Element);

PointElementReference::~PointElementReference() = default;
PointOnSketchData::~PointOnSketchData() = default;
PointOnCurveElementData::~PointOnCurveElementData() = default;
PointOnEdgeData::~PointOnEdgeData() = default;
PointOnFaceData::~PointOnFaceData() = default;
PointOnEdgeFaceIntersectionData::~PointOnEdgeFaceIntersectionData() = default;
PointOnEdgeEdgeIntersectionData::~PointOnEdgeEdgeIntersectionData() = default;
PointRelativeToPointData::~PointRelativeToPointData() = default;
ImportedGeometryElem::~ImportedGeometryElem() = default;
PlaneRef::~PlaneRef() = default;

ControlledDocAccess getControlledDocAccess(const Element& element) {
  // The access object is built from a dereferenced document pointer, so an element outside a
  // document has to be refused first.
  if (!element.getDocument()) throw InvalidOperationApplicationException(L"The element is in no document.");
  return ControlledDocAccess(*element.getDocument());
}

// ---- Locations on curves

PointLocationOnCurve::PointLocationOnCurve(int32_t measurementType, double value, int32_t measureFrom)
    : m_measurementType(measurementType), m_value(value), m_measureFrom(measureFrom) {
  FaultInjector::consult("PointLocationOnCurve::PointLocationOnCurve");
}

int32_t PointLocationOnCurve::getMeasurementType() const {
  FaultInjector::consult("PointLocationOnCurve::getMeasurementType");
  return m_measurementType;
}

double PointLocationOnCurve::getMeasurementValue() const {
  FaultInjector::consult("PointLocationOnCurve::getMeasurementValue");
  return m_value;
}

int32_t PointLocationOnCurve::getMeasureFrom() const {
  FaultInjector::consult("PointLocationOnCurve::getMeasureFrom");
  return m_measureFrom;
}

void PointLocationOnCurve::setMeasurementTypeForAPI(int32_t measurementType) {
  FaultInjector::consult("PointLocationOnCurve::setMeasurementTypeForAPI");
  // The value is stored unchecked, as in the other two setters. Type, value and start can thus be
  // changed one after another, passing through combinations that isValidLocationOnCurve would
  // reject.
  m_measurementType = measurementType;
}

void PointLocationOnCurve::setMeasurementValueForAPI(double value) {
  FaultInjector::consult("PointLocationOnCurve::setMeasurementValueForAPI");
  m_value = value;
}

void PointLocationOnCurve::setMeasureFromForAPI(int32_t measureFrom) {
  FaultInjector::consult("PointLocationOnCurve::setMeasureFromForAPI");
  m_measureFrom = measureFrom;
}

// Judges the three stored settings together against the given node. The element only has to be
// non-null; whether the node belongs to it is not tested here.
bool PointLocationOnCurve::isValidLocationOnCurve(const Element* element, const GNode* node) const {
  FaultInjector::consult("PointLocationOnCurve::isValidLocationOnCurve");
  if (!element || !node) return false;
  // Remembered because an edge is accepted for every measurement type except Angle, which needs a
  // real curve.
  const bool onCurve = node->isKindOf(GCurve::s_GetARunTimeClass());
  if (!onCurve && !node->isKindOf(GEdge::s_GetARunTimeClass())) return false;
  if (m_measureFrom != Beginning && m_measureFrom != End) return false;
  // NaN and infinities are dropped here because the non-normalized case below accepts every value
  // that reaches it.
  if (!std::isfinite(m_value)) return false;
  switch (m_measurementType) {
    case NonNormalizedCurveParameter:
      return true;
    case NormalizedCurveParameter:
    case NormalizedSegmentLength:
      // Normalized values are fractions with both ends included: 1.0 passes and 1.2 fails, though
      // 1.2 is valid as a SegmentLength.
      return m_value >= 0.0 && m_value <= 1.0;
    case SegmentLength:
    case ChordLength:
      return m_value >= 0.0;
    case Angle:
      // The onCurve test must come first, since the cast to GCurve would be wrong for an edge.
      return onCurve && static_cast<const GCurve*>(node)->getCurveKind() == GCurveKind::Arc;
    default:
      return false;
  }
}

// ---- Placement data

PointOnSketchData::PointOnSketchData(ElementId sketchPlaneId, const UVUtils::UV& position, double offset)
    : m_sketchPlaneId(sketchPlaneId), m_position(position), m_offset(offset) {
  FaultInjector::consult("PointOnSketchData::PointOnSketchData");
}

PointOnCurveElementData::PointOnCurveElementData(CurveElem* element, const PointLocationOnCurve& location)
    : m_geomRef(element ? element->getId() : ElementId(), 0), m_onCurveElement(true), m_location(location) {
  FaultInjector::consult("PointOnCurveElementData::PointOnCurveElementData");
  // The initializers run before this check, which is why they test element themselves and fall
  // back to an empty id. The index is 0, the one index getGNodeFromGeomRef accepts for a curve
  // element.
  if (!element) throw InvalidArgumentException(L"element", L"The curve element is null.");
}

PointOnCurveElementData::PointOnCurveElementData(const ControlledDocAccess&, const GeomRef& geomRef,
                                                 const PointLocationOnCurve& location)
    : m_geomRef(geomRef), m_onCurveElement(false), m_location(location) {
  // The document access is not kept. m_onCurveElement is false here, which tells this form apart
  // from the one built from a curve element.
  FaultInjector::consult("PointOnCurveElementData::PointOnCurveElementData");
}

PointOnEdgeData::PointOnEdgeData(const ControlledDocAccess&, const GeomRef& geomRef,
                                 const PointLocationOnCurve& location)
    : m_geomRef(geomRef), m_location(location) {
  FaultInjector::consult("PointOnEdgeData::PointOnEdgeData");
}

PointOnFaceData::PointOnFaceData(ADocument* document, const Pick* face, const UVUtils::UV& uv)
    : m_face(face ? *face : Pick()), m_uv(uv) {
  FaultInjector::consult("PointOnFaceData::PointOnFaceData");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  // As the initializers have already run, m_face was given an empty Pick rather than a
  // dereferenced null pointer.
  if (!face) throw InvalidArgumentException(L"face", L"The face reference is null.");
}

PointOnEdgeFaceIntersectionData::PointOnEdgeFaceIntersectionData(const ControlledDocAccess&, const GeomRef& edge,
                                                                 const GeomRef& face, bool orientWithEdge)
    : m_edge(edge), m_face(face), m_orientWithEdge(orientWithEdge) {
  FaultInjector::consult("PointOnEdgeFaceIntersectionData::PointOnEdgeFaceIntersectionData");
}

PointOnEdgeEdgeIntersectionData::PointOnEdgeEdgeIntersectionData(const ControlledDocAccess&, const GeomRef& edge1,
                                                                 const GeomRef& edge2, bool flipped)
    : m_edge1(edge1), m_edge2(edge2), m_flipped(flipped) {
  FaultInjector::consult("PointOnEdgeEdgeIntersectionData::PointOnEdgeEdgeIntersectionData");
}

PointRelativeToPointData::PointRelativeToPointData(const GeomRef& hostPoint, const Trf& offset, bool relative)
    : m_hostPoint(hostPoint), m_offset(offset), m_relative(relative) {
  FaultInjector::consult("PointRelativeToPointData::PointRelativeToPointData");
}

// ---- Point elements

bool PointElement::setPointElementReference(PointElement* point, PointElementReference* data,
                                            Owner<PointElementReference>* previous, bool) {
  // Ownership is taken before anything can fail, so data belongs to this function even when it
  // throws or returns false. The caller must not use or delete it afterwards.
  Owner<PointElementReference> taken(data);
  FaultInjector::consult("PointElement::setPointElementReference");
  if (!point) throw InvalidArgumentException(L"point", L"The point is null.");
  if (!taken) throw InvalidArgumentException(L"data", L"The reference is null.");
  // A pinned point keeps its old reference, and previous is left untouched.
  if (point->m_pinned) return false;
  // The old reference is moved out before the new one goes in, so that it can be handed to
  // previous. When previous is null, it stays with the local owner and ends with this call.
  Owner<PointElementReference> old(point->m_reference.relinquish());
  point->m_reference.acquire(taken.relinquish());
  if (previous) previous->acquire(old.relinquish());
  return true;
}

double PointElement::getRotationAngle() const {
  FaultInjector::consult("PointElement::getRotationAngle");
  return m_rotationAngle;
}

void PointElement::setRotationAngle(double radians) {
  FaultInjector::consult("PointElement::setRotationAngle");
  // The angle is kept as given, without wrapping to one turn: 7.0 is read back as 7.0.
  m_rotationAngle = radians;
}

// ---- Geometry references

int32_t ImportedGeometryElem::addNode(std::unique_ptr<GNode> node) {
  m_nodes.push_back(std::move(node));
  // The result is the position of the node just added, 0 for the first one. It is the index a
  // GeomRef must carry for getNode to find this node.
  return static_cast<int32_t>(m_nodes.size()) - 1;
}

const GNode* ImportedGeometryElem::getNode(int32_t index) const noexcept {
  // With two nodes, 0 and 1 are valid while -1 and 2 give null. The lower bound is tested before
  // the cast to size_t, which would turn a negative index into a huge one. The element keeps
  // ownership of the node.
  return index >= 0 && index < static_cast<int32_t>(m_nodes.size()) ? m_nodes[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

// Resolves a reference within one given element and does not search the document. A null element,
// a different id, an unsupported kind and a bad index all end the same way: a null node and error
// 1.
const GNode* getGNodeFromGeomRef(const Element* element, const GeomRef& geomRef, const Trf*, bool* isInstance,
                                 Err* err, bool, bool) {
  FaultInjector::consult("getGNodeFromGeomRef");
  if (isInstance) *isInstance = false;
  const GNode* node = nullptr;
  if (element && geomRef.getElementId() == element->getId()) {
    if (element->isKindOf(CurveElem::s_GetARunTimeClass())) {
      // A curve element has a single curve, so any index other than 0 names nothing.
      if (geomRef.getIndex() == 0) node = static_cast<const CurveElem*>(element)->getGeomCurve();
    } else if (element->isKindOf(ImportedGeometryElem::s_GetARunTimeClass())) {
      node = static_cast<const ImportedGeometryElem*>(element)->getNode(geomRef.getIndex());
    }
  }
  if (err) *err = node ? 0 : 1;
  return node;
}

// Returns 0 on success, 1 when the element is not found, 2 when it is neither a sketch plane nor a
// datum plane, and 3 when a datum plane yields no geometry. On these failures plane is not
// written.
Err PlaneRef::evaluatePlane(const ControlledConstDocAccess& access, Plane& plane, AtomList*) const {
  if (Err err = FaultInjector::consult("PlaneRef::evaluatePlane")) return err;
  const Element* element = access.getDocument().getElement(m_geomRef.getElementId());
  if (!element) return 1;
  if (element->isKindOf(SketchPlane::s_GetARunTimeClass())) {
    plane = static_cast<const SketchPlane*>(element)->plane();
    return 0;
  }
  if (!element->isKindOf(DatumPlane::s_GetARunTimeClass())) return 2;
  // The geometry arrives as an owned object, so its value is copied into plane before the owner
  // goes out of scope.
  const Owner<Plane> geometry = static_cast<const DatumPlane*>(element)->getDatumPlaneGeometry();
  if (!geometry) return 3;
  plane = *geometry.get();
  return 0;
}

PlaneRef* newGeomOnPlaneRef(const GeomRef& geomRef) {
  FaultInjector::consult("newGeomOnPlaneRef");
  // An empty reference gives null, which newSketchPlane accepts and passes on as null. Otherwise
  // the caller owns the new object.
  return geomRef.isEmpty() ? nullptr : new PlaneRef(geomRef);
}

SketchPlane* newSketchPlane(const ControlledDocAccess& access, const PlaneRef* planeRef, ElementId) {
  FaultInjector::consult("SketchPlane::SketchPlane");
  if (!planeRef) return nullptr;
  Plane plane;
  if (planeRef->evaluatePlane(ControlledConstDocAccess(access.getDocument()), plane, nullptr) != 0) return nullptr;
  // The new plane is not in the document yet and belongs to the caller; chooseSketchPlane can add
  // it.
  return new SketchPlane(plane);
}

namespace {

// Compares the placement as well as the surface: two planes with the same normal but origins
// (0,0,0) and (1,0,0) differ, although they cover the same points. Each coordinate may be off by
// less than 1e-9, so origins at heights 0 and 5e-10 match.
bool samePlane(const Plane& a, const Plane& b) noexcept {
  const auto near = [](const XYZ& p, const XYZ& q) {
    return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9 && std::abs(p.z - q.z) < 1e-9;
  };
  return near(a.getOrigin(), b.getOrigin()) && near(a.getNormal(), b.getNormal()) && near(a.getXVec(), b.getXVec());
}

}  // namespace

ElementId chooseSketchPlane(ADocument* document, int32_t, ElementId, Owner<SketchPlane>& candidate, bool reuseExisting,
                            const Element*, const std::vector<SketchPlane*>*) {
  FaultInjector::consult("chooseSketchPlane");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  // Without a candidate nothing is searched or added, and the caller gets an empty id.
  if (!candidate) return ElementId();
  if (reuseExisting) {
    // The first matching plane wins. The candidate then stays with the caller, because it is given
    // up only when it is added below.
    for (Element* element : *document)
      if (element->isKindOf(SketchPlane::s_GetARunTimeClass()) &&
          samePlane(static_cast<SketchPlane*>(element)->plane(), candidate->plane()))
        return element->getId();
  }
  return document->addElement(std::unique_ptr<SketchPlane>(candidate.relinquish()));
}

Err getOrCreateSketchPlaneAndSketchForLinesInFamily(ADocument* document, DBView*, int32_t, SketchPlane* plane,
                                                    ElementId ownerFamilyId, ElementId, SketchPlane** outPlane,
                                                    Sketch** outSketch) {
  if (Err err = FaultInjector::consult("getOrCreateSketchPlaneAndSketchForLinesInFamily")) return err;
  if (!document || !plane) return 1;
  Sketch* sketch = nullptr;
  // The first sketch on this plane is reused. ownerFamilyId plays no part in the search and is
  // used only when a new sketch has to be created.
  for (Element* element : *document)
    if (element->isKindOf(Sketch::s_GetARunTimeClass()) &&
        static_cast<Sketch*>(element)->getSketchPlaneId() == plane->getId()) {
      sketch = static_cast<Sketch*>(element);
      break;
    }
  if (!sketch) sketch = document->create<Sketch>(plane->getId(), ownerFamilyId);
  // Either output may be null if the caller does not need it. Neither is written when the function
  // returns an error.
  if (outPlane) *outPlane = plane;
  if (outSketch) *outSketch = sketch;
  return 0;
}
