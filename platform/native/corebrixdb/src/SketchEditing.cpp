// Sketch edit scopes, face splitters and boundary validation.

#include <cmath>
#include <memory>
#include <utility>

#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>

namespace {

// Serves both as a distance from the plane and as a limit on the dot product of an arc axis with
// the normal.
constexpr double kTolerance = 1e-9;

// Gives null for a null document, an unknown id or an element of another class, so callers can use
// the result as a yes-or-no test.
template <class T>
const T* elementAs(const ADocument* document, ElementId id) {
  const Element* element = document ? document->getElement(id) : nullptr;
  return element && element->isKindOf(T::s_GetARunTimeClass()) ? static_cast<const T*>(element) : nullptr;
}

// The sketch of the document that belongs to the element, or null.
const Sketch* sketchOf(const ADocument& document, ElementId ownerId) {
  // Walks the whole document and stops at the first sketch with this owner, so the cost grows with
  // the number of elements.
  for (Element* element : document)
    if (element->isKindOf(Sketch::s_GetARunTimeClass())) {
      const auto* sketch = static_cast<const Sketch*>(element);
      if (sketch->ownerId() == ownerId) return sketch;
    }
  return nullptr;
}

double dot(const XYZ& a, const XYZ& b) noexcept {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool onPlane(const XYZ& p, const XYZ& origin, const XYZ& normal) noexcept {
  // This is the distance from the plane only if the normal has unit length. NaN or infinite
  // coordinates count as off the plane.
  const double d = dot(XYZ(p.x - origin.x, p.y - origin.y, p.z - origin.z), normal);
  return std::isfinite(d) && std::fabs(d) <= kTolerance;
}

// An arc lies in the plane when its centre does and both its axes are perpendicular to the
// normal; any other curve when both its end points do.
bool curveOnPlane(const GCurve& curve, const XYZ& origin, const XYZ& normal) {
  // End points alone would not do for an arc: a half circle standing upright on the plane has both
  // of its ends in it.
  if (curve.getCurveKind() == GCurveKind::Arc) {
    const auto& arc = static_cast<const GArc&>(curve);
    return onPlane(arc.getCenter(), origin, normal) && std::fabs(dot(arc.getXAxis(), normal)) <= kTolerance &&
           std::fabs(dot(arc.getYAxis(), normal)) <= kTolerance;
  }
  XYZ start, end;
  // A curve that cannot give both end points is refused.
  return curve.tryGetEndPoint(0, start) && curve.tryGetEndPoint(1, end) && onPlane(start, origin, normal) &&
         onPlane(end, origin, normal);
}

bool loopsOnPlane(const OwnerArr<CurveLoop>& curveLoops, const XYZ& origin, const XYZ& normal) {
  // No loops means no boundary, so an empty list fails instead of passing for want of anything to
  // check.
  if (curveLoops.size() == 0) return false;
  for (const Owner<CurveLoop>& loop : curveLoops) {
    // One null or open loop rejects the whole boundary, even if the others are fine.
    if (!loop || !loop->isClosed()) return false;
    for (int32_t i = 0; i < loop->size(); ++i)
      if (!curveOnPlane(*loop->at(i), origin, normal)) return false;
  }
  return true;
}

bool horizontalBoundary(const OwnerArr<CurveLoop>& curveLoops) {
  // The height of the first loop's first point is the height of every loop.
  if (curveLoops.size() == 0 || !curveLoops[0] || curveLoops[0]->size() == 0) return false;
  XYZ first;
  if (!curveLoops[0]->at(0)->tryGetEndPoint(0, first)) return false;
  // Any height will do as long as it is shared: with the first point at z = 3, a line ending at z
  // = 3.5 fails. The first loop is tested as well, since only its first point set the height.
  return loopsOnPlane(curveLoops, XYZ(0, 0, first.z), XYZ(0, 0, 1));
}

std::unique_ptr<CurveLoop> copyOf(const CurveLoop& loop) {
  auto copy = std::make_unique<CurveLoop>();
  // Copies the curves too, so the new loop shares no geometry with the old one.
  for (int32_t i = 0; i < loop.size(); ++i)
    copy->append(std::unique_ptr<GCurve>(loop.at(i)->copy().relinquish()));
  return copy;
}

}  // namespace

// ---- Sketch edit scopes

SketchEditScope::SketchEditScope(ADocument* document, const AString& transactionName)
    : m_document(document), m_transactionName(transactionName) {
  FaultInjector::consult("SketchEditScope::SketchEditScope");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  if (transactionName.empty())
    throw InvalidArgumentException(L"transactionName", L"The transaction needs a name.");
}

// Both ways of starting call this before they change anything, so a scope that is already active
// keeps its current sketch.
void SketchEditScope::checkStartable() const {
  if (!getDocument()) throw InvalidOperationApplicationException(L"The scope belongs to no document.");
  if (isActive()) throw InvalidOperationApplicationException(L"The scope has already started.");
}

void SketchEditScope::start(ElementId sketchId) {
  FaultInjector::consult("SketchEditScope::start");
  checkStartable();
  // Checked before the id is stored, so a refused sketch leaves the scope inactive and free to be
  // started again.
  if (!isSketchEditingSupported(sketchId))
    throw InvalidArgumentException(L"sketchId", L"The id names no sketch that can be edited.");
  m_sketchId = sketchId;
  setActive(true);
}

void SketchEditScope::startWithNewSketch(ElementId elementId) {
  FaultInjector::consult("SketchEditScope::startWithNewSketch");
  checkStartable();
  if (!isElementWithoutSketch(elementId))
    throw InvalidArgumentException(L"elementId", L"The id names no element without a sketch.");
  // The sketch is in the document before the scope becomes active; if creating it throws, the
  // scope has not started.
  m_sketchId = getDocument()->create<Sketch>(ElementId(), elementId)->getId();
  setActive(true);
}

bool SketchEditScope::isSketchEditingSupported(ElementId sketchId) const {
  FaultInjector::consult("SketchEditScope::isSketchEditingSupported");
  const ADocument* const document = getDocument();
  const Sketch* sketch = elementAs<Sketch>(document, sketchId);
  // A sketch whose owner is gone cannot be edited. Finding the sketch already proves that the
  // document is not null.
  return sketch && document->getElement(sketch->ownerId()) != nullptr;
}

bool SketchEditScope::isElementWithoutSketch(ElementId elementId) const {
  FaultInjector::consult("SketchEditScope::isElementWithoutSketch");
  const ADocument* const document = getDocument();
  const Element* element = document ? document->getElement(elementId) : nullptr;
  // A sketch is itself an element, so it is excluded here; otherwise a scope could create a sketch
  // for a sketch.
  return element && !element->isKindOf(SketchBase::s_GetARunTimeClass()) && !sketchOf(*document, elementId);
}

bool SketchEditScope::isSketchEditingSupportedForSketchBasedElement(ElementId elemId) const {
  FaultInjector::consult("SketchEditScope::isSketchEditingSupportedForSketchBasedElement");
  const ADocument* const document = getDocument();
  // Takes the id of the element that owns the sketch, whereas isSketchEditingSupported takes the
  // id of the sketch.
  return document && document->getElement(elemId) && sketchOf(*document, elemId);
}

// ---- Face splitters

ElementId FaceSplitter::getSplitElementId() const {
  FaultInjector::consult("FaceSplitter::getSplitElementId");
  return m_splitElementId;
}

OwnerArr<CurveLoop> FaceSplitter::getBoundaries() const {
  FaultInjector::consult("FaceSplitter::getBoundaries");
  OwnerArr<CurveLoop> loops;
  // The caller gets copies, so editing them does not change the splitter. A null loop stays null
  // in the result, which keeps the positions aligned with m_boundaries.
  loops.reserve(static_cast<int32_t>(m_boundaries.size()), ArrImpl::kExact);
  for (const std::unique_ptr<CurveLoop>& loop : m_boundaries)
    loops.appendOne(Owner<CurveLoop>(loop ? copyOf(*loop).release() : nullptr), ArrImpl::kExact);
  return loops;
}

// ---- Boundary validation

bool BoundaryValidation::isValidHorizontalBoundary(const OwnerArr<CurveLoop>& curveLoops) {
  FaultInjector::consult("BoundaryValidation::isValidHorizontalBoundary");
  return horizontalBoundary(curveLoops);
}

bool BoundaryValidation::isValidBoundaryOnView(ADocument* document, ElementId viewId,
                                               const OwnerArr<CurveLoop>& curveLoops) {
  FaultInjector::consult("BoundaryValidation::isValidBoundaryOnView");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  // A missing view or one of another class makes this false, and the loops are then not examined.
  // Only a null document throws.
  const bool drawnHorizontally =
      elementAs<DBViewPlan>(document, viewId) || elementAs<DBViewDrafting>(document, viewId);
  return drawnHorizontally && horizontalBoundary(curveLoops);
}

bool BoundaryValidation::isValidBoundaryOnSketchPlane(const SketchPlane* sketchPlane,
                                                      const OwnerArr<CurveLoop>& curveLoops) {
  FaultInjector::consult("BoundaryValidation::isValidBoundaryOnSketchPlane");
  if (!sketchPlane) throw InvalidArgumentException(L"sketchPlane", L"The sketch plane is null.");
  // Takes origin and normal from the plane itself, so sloping boundaries can pass here, unlike in
  // the horizontal test.
  return loopsOnPlane(curveLoops, sketchPlane->plane().getOrigin(), sketchPlane->plane().getNormal());
}
