/*
 * Keeps the joins and tangent locks of curve elements, gives boundary lines a level range, counts
 * a filter's heap blocks and builds curves from reference points. A curve element owns its
 * geometry, so a caller's curve is copied before it is stored. The level accessor holds a document
 * and an element id and looks the line up again on each call, throwing once the line is gone. Face
 * regions are plain numbers carried by the curves, so adding or listing regions means scanning the
 * document for curves on the same face.
 */
#include <corebrixdb/CurveElements.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/ReferencePoints.h>
#include <foundationnative/ApplicationException.h>

namespace {

// Without this check a wrong end would look like an end with no joins, and adjoin would store a
// join that no valid query could find.
void checkEnd(int32_t end) {
  if (end != 0 && end != 1) throw InvalidArgumentException(L"end", L"The end must be 0 or 1.");
}

// Tests a span of values, so it relies on every supported kind lying from Line to NurbSpline. Null
// gives false, which lets callers pass a missing curve.
bool isKnownKind(const GCurve* curve) noexcept {
  return curve && curve->getCurveKind() >= GCurveKind::Line && curve->getCurveKind() <= GCurveKind::NurbSpline;
}

// A null document, an unknown id and an element of another class all give null. The class is
// tested first because static_cast checks nothing itself.
CurveElem* curveElemOf(ADocument* document, ElementId id) {
  Element* element = document ? document->getElement(id) : nullptr;
  return element && element->isKindOf(CurveElem::s_GetARunTimeClass()) ? static_cast<CurveElem*>(element)
                                                                       : nullptr;
}

}  // namespace

// ---- Curve elements

bool CurveElem::supportsTangentLocks() const {
  FaultInjector::consult("CurveElem::supportsTangentLocks");
  // Depends on the geometry alone: false while the element has no curve, and true even when there
  // is no join to lock.
  return isKnownKind(m_curve.get());
}

crs_impl::Set<ElementId> CurveElem::getLineStyleIds() const {
  FaultInjector::consult("CurveElem::getLineStyleIds");
  crs_impl::Set<ElementId> ids;
  // Fills a new set, so changes the caller makes to it do not reach the element.
  for (const ElementId& id : m_lineStyleIds) ids.insert(id);
  return ids;
}

// The first match is enough because adjoin adds no second entry for the same end and element. The
// pointer leads into m_joins, so do not keep it across an adjoin, which may move the entries.
const CurveElem::Join* CurveElem::findJoin(int32_t end, ElementId other) const {
  for (const Join& join : m_joins)
    if (join.end == end && join.other == other) return &join;
  return nullptr;
}

// Records the join on this element only; the other curve's list is untouched and needs its own
// call if it is to know of the join.
void CurveElem::adjoin(int32_t end, ElementId other, bool tangent) {
  checkEnd(end);
  if (const Join* join = findJoin(end, other)) {
    // Adjoining the same element at the same end again changes just the tangent flag and leaves
    // the lock as it was. The cast is legal because this method is not const, though findJoin
    // returns a const pointer.
    const_cast<Join*>(join)->tangent = tangent;
    return;
  }
  // A new join starts unlocked, even a tangent one; setTangentLock is the step that locks it.
  m_joins.push_back(Join{end, other, tangent, false});
}

crs_impl::Set<ElementId> CurveElem::getAdjoinedCurveElements(int32_t end) const {
  FaultInjector::consult("CurveElem::getAdjoinedCurveElements");
  checkEnd(end);
  crs_impl::Set<ElementId> ids;
  for (const Join& join : m_joins)
    if (join.end == end) ids.insert(join.other);
  return ids;
}

bool CurveElem::isAdjoinedCurveElement(int32_t end, ElementId other) const {
  FaultInjector::consult("CurveElem::isAdjoinedCurveElement");
  checkEnd(end);
  return findJoin(end, other) != nullptr;
}

bool CurveElem::hasTangentJoin(int32_t end, ElementId other) const {
  FaultInjector::consult("CurveElem::hasTangentJoin");
  checkEnd(end);
  const Join* join = findJoin(end, other);
  // False both for no join and for a join that is not tangent; isAdjoinedCurveElement tells the
  // two apart.
  return join && join->tangent;
}

bool CurveElem::hasTangentLocks(int32_t end) const {
  FaultInjector::consult("CurveElem::hasTangentLocks");
  checkEnd(end);
  // One tangent join at this end is enough, whether or not it is locked. The state of a single
  // lock comes from getTangentLock.
  return std::any_of(m_joins.begin(), m_joins.end(),
                     [end](const Join& join) { return join.end == end && join.tangent; });
}

bool CurveElem::getTangentLock(int32_t end, ElementId other) const {
  FaultInjector::consult("CurveElem::getTangentLock");
  checkEnd(end);
  const Join* join = findJoin(end, other);
  // An element that is not joined here reads as unlocked instead of causing an error, unlike in
  // setTangentLock.
  return join && join->locked;
}

void CurveElem::setTangentLock(int32_t end, ElementId other, bool state) {
  FaultInjector::consult("CurveElem::setTangentLock");
  checkEnd(end);
  const Join* join = findJoin(end, other);
  // A lock holds an existing tangency, so there must be a tangent join first. The same condition
  // applies when state is false.
  if (!join || !join->tangent)
    throw InvalidArgumentException(L"other", L"The curve element has no tangent join with other at this end.");
  const_cast<Join*>(join)->locked = state;
}

CurveElem* CurveElem::createAreaBasedLoadBoundaryLine(ADocument* document, GCurve* curve, ElementId levelId) {
  FaultInjector::consult("CurveElem::createAreaBasedLoadBoundaryLine");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  if (!curve) throw InvalidArgumentException(L"curve", L"The curve is null.");
  // Tested before create, so an unsupported kind gives null and adds nothing to the document. A
  // null curve has already thrown.
  if (!isKnownKind(curve)) return nullptr;
  // The element takes a copy, and the caller keeps its own curve. relinquish hands the copy's
  // ownership over to the unique_ptr.
  CurveElem* line = document->create<CurveElem>(CurveElementType::AreaBasedLoadBoundary,
                                                std::unique_ptr<GCurve>(curve->copy().relinquish()));
  // Bottom and top start at the same level, so the range covers one elevation until the accessor
  // moves either of them. Having a range at all is what lets getAreaBasedLoadBoundaryLineData
  // return an accessor.
  line->m_levelRange = LevelRange{levelId, levelId};
  return line;
}

// The result lines up with the input by index. A null or unsupported curve leaves a null in its
// place instead of throwing or being dropped: three curves with a null second one give line, null,
// line.
Arr<CurveElem*> CurveElem::createAreaBasedLoadBoundaryLines(ADocument* document, const Arr<GCurve*>& curves,
                                                            ElementId levelId) {
  FaultInjector::consult("CurveElem::createAreaBasedLoadBoundaryLines");
  if (!document) throw InvalidArgumentException(L"document", L"The document is null.");
  Arr<CurveElem*> lines;
  lines.reserve(curves.size(), ArrImpl::kHalf);
  for (GCurve* curve : curves) {
    CurveElem* line = nullptr;
    if (isKnownKind(curve)) {
      line = document->create<CurveElem>(CurveElementType::AreaBasedLoadBoundary,
                                         std::unique_ptr<GCurve>(curve->copy().relinquish()));
      line->m_levelRange = LevelRange{levelId, levelId};
    }
    lines.appendOne(std::move(line), ArrImpl::kHalf);
  }
  return lines;
}

Owner<AreaBasedLoadBoundaryLineDataAccessor> CurveElem::getAreaBasedLoadBoundaryLineData() {
  FaultInjector::consult("CurveElem::getAreaBasedLoadBoundaryLineData");
  // The accessor finds its line by document and id, so a curve outside a document gets an empty
  // owner, as does one without a level range.
  if (!m_levelRange || !getDocument()) return Owner<AreaBasedLoadBoundaryLineDataAccessor>();
  return Owner<AreaBasedLoadBoundaryLineDataAccessor>(new AreaBasedLoadBoundaryLineDataAccessor(getDocument(), getId()));
}

void CurveElem::setSketchPlaneAndCurve_DontCall(SketchPlane* plane, GCurve* curve) {
  FaultInjector::consult("CurveElem::setSketchPlaneAndCurve_DontCall");
  if (!plane) throw InvalidArgumentException(L"plane", L"The sketch plane is null.");
  if (!curve) throw InvalidArgumentException(L"curve", L"The curve is null.");
  // Copied before either member changes, so if the copy throws, the element still has its old
  // plane together with its old curve.
  std::unique_ptr<GCurve> copy(curve->copy().relinquish());
  m_sketchPlaneId = plane->getId();
  m_curve = std::move(copy);
}

// ---- The level range of a boundary line

CurveElem::LevelRange& AreaBasedLoadBoundaryLineDataAccessor::range() const {
  // Looked up on every call because the line may have been deleted since the accessor was made.
  // The reference returned leads into the element itself, so use it at once and do not store it.
  CurveElem* line = curveElemOf(m_document.get(), m_curveElementId);
  if (!line || !line->m_levelRange)
    throw ObjectNotFoundException(L"The boundary line is no longer in the document.");
  return *line->m_levelRange;
}

// The argument name goes into the exception, so callers pass the name of the id at fault. A stored
// level that has since been deleted fails here too.
double AreaBasedLoadBoundaryLineDataAccessor::elevationOf(ElementId levelId, const wchar_t* argument) const {
  ADocument* const document = m_document.get();
  Element* element = document ? document->getElement(levelId) : nullptr;
  if (!element || !element->isKindOf(Level::s_GetARunTimeClass()))
    throw InvalidArgumentException(argument, L"The id names no level of the document.");
  return static_cast<Level*>(element)->getElevation();
}

ElementId AreaBasedLoadBoundaryLineDataAccessor::getBottomLevelId() const {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::getBottomLevelId");
  return range().bottom;
}

void AreaBasedLoadBoundaryLineDataAccessor::setBottomLevelId(ElementId levelId) {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::setBottomLevelId");
  // Fetched first, so a missing line is reported before a bad level id. The elevation lookup that
  // follows serves only as a check: it throws for an id that is no level, before the range is
  // changed.
  CurveElem::LevelRange& r = range();
  (void)elevationOf(levelId, L"levelId");
  r.bottom = levelId;
}

ElementId AreaBasedLoadBoundaryLineDataAccessor::getTopLevelId() const {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::getTopLevelId");
  return range().top;
}

void AreaBasedLoadBoundaryLineDataAccessor::setTopLevelId(ElementId levelId) {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::setTopLevelId");
  // Same order as for the bottom level. The new top is not compared with the bottom, because the
  // range queries sort the two elevations themselves.
  CurveElem::LevelRange& r = range();
  (void)elevationOf(levelId, L"levelId");
  r.top = levelId;
}

bool AreaBasedLoadBoundaryLineDataAccessor::isElevationWithinRange(double elevation) const {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::isElevationWithinRange");
  const CurveElem::LevelRange& r = range();
  const double bottom = elevationOf(r.bottom, L"bottomLevelId");
  const double top = elevationOf(r.top, L"topLevelId");
  // Both limits count as inside and the levels may be in either order: with bottom at 10 and top
  // at 0, the elevations 0, 5 and 10 are all within range. The comparison has no tolerance.
  return std::min(bottom, top) <= elevation && elevation <= std::max(bottom, top);
}

bool AreaBasedLoadBoundaryLineDataAccessor::isLevelWithinRange(ElementId levelId) const {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::isLevelWithinRange");
  const CurveElem::LevelRange& r = range();
  // The caller's level is resolved before the stored ones, so when several ids are bad the
  // exception names levelId.
  const double elevation = elevationOf(levelId, L"levelId");
  const double bottom = elevationOf(r.bottom, L"bottomLevelId");
  const double top = elevationOf(r.top, L"topLevelId");
  return std::min(bottom, top) <= elevation && elevation <= std::max(bottom, top);
}

// The reference is to a set kept in the accessor and rebuilt by each call, so it must not outlive
// the accessor or be used as the old result after another call.
const crs_impl::Set<ElementId>& AreaBasedLoadBoundaryLineDataAccessor::getLevelIdsInRange() {
  FaultInjector::consult("AreaBasedLoadBoundaryLineDataAccessor::getLevelIdsInRange");
  const CurveElem::LevelRange& r = range();
  const double bottom = elevationOf(r.bottom, L"bottomLevelId");
  const double top = elevationOf(r.top, L"topLevelId");
  // Starts from an empty set, dropping the previous result. This comes after the elevation
  // lookups, so a missing level throws while the old set is still intact.
  m_levelIdsInRange.emplace();
  // The document cannot be null here: range() has already found the line in it.
  for (Element* element : *m_document.get()) {
    if (!element->isKindOf(Level::s_GetARunTimeClass())) continue;
    const double elevation = static_cast<Level*>(element)->getElevation();
    if (std::min(bottom, top) <= elevation && elevation <= std::max(bottom, top))
      m_levelIdsInRange->insert(element->getId());
  }
  return *m_levelIdsInRange;
}

// ---- The filter by curve-element type

namespace {
// Blocks allocated and not yet freed. Relaxed order is enough because the count guards no other
// memory.
std::atomic<int32_t> s_filterAllocations{0};
}

CurveElementFilter::CurveElementFilter(int32_t curveElementType, bool inverted)
    : ElementSlowFilter(inverted), m_curveElementType(curveElementType) {
  FaultInjector::consult("CurveElementFilter::CurveElementFilter");
}

void* CurveElementFilter::operator new(std::size_t size) {
  void* p = ::operator new(size);
  // Counted after the allocation, so one that throws leaves the count unchanged.
  s_filterAllocations.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void CurveElementFilter::operator delete(void* p) noexcept {
  // Deleting null is legal and must not lower the count, since no allocation raised it.
  if (!p) return;
  s_filterAllocations.fetch_sub(1, std::memory_order_relaxed);
  ::operator delete(p);
}

int32_t CurveElementFilter::allocationCount() noexcept {
  return s_filterAllocations.load(std::memory_order_relaxed);
}

int32_t CurveElementFilter::getCurveElementType() const {
  FaultInjector::consult("CurveElementFilter::getCurveElementType");
  return m_curveElementType;
}

// ---- Curves through reference points

namespace {

// Called before the curve is dereferenced, so a null reaches the caller as an exception.
void checkCurve(const CurveElem* curveElem) {
  if (!curveElem) throw InvalidArgumentException(L"curveElem", L"The curve element is null.");
}

// The one host face every listed curve shares, or null when they do not validate.
const Pick* sharedHostFace(ADocument* document, const Arr<ElementId>& ids) {
  // An empty list does not validate, as it has no face to share.
  if (!document || ids.size() == 0) return nullptr;
  std::set<ElementId> seen;
  const Pick* face = nullptr;
  for (const ElementId& id : ids) {
    const CurveElem* curve = curveElemOf(document, id);
    // The insert comes last and fails for an id already seen, so a list that names the same curve
    // twice is rejected as a whole.
    if (!curve || !curve->sketchOnSurface() || !curve->hostFace() || !seen.insert(id).second) return nullptr;
    const Pick* host = curve->hostFace();
    // Compares element id and index, not pointers, because two curves may hold separate picks of
    // the same face.
    if (face && (host->getElementId() != face->getElementId() || host->getIndex() != face->getIndex()))
      return nullptr;
    face = host;
  }
  return face;
}

XYZ sub(const XYZ& a, const XYZ& b) noexcept { return XYZ(a.x - b.x, a.y - b.y, a.z - b.z); }
XYZ add(const XYZ& a, const XYZ& b) noexcept { return XYZ(a.x + b.x, a.y + b.y, a.z + b.z); }
XYZ scale(const XYZ& a, double s) noexcept { return XYZ(a.x * s, a.y * s, a.z * s); }
double dot(const XYZ& a, const XYZ& b) noexcept { return a.x * b.x + a.y * b.y + a.z * b.z; }
XYZ cross(const XYZ& a, const XYZ& b) noexcept {
  return XYZ(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// The vector must not be zero, or this divides by zero. createArcThroughPoints rules that out by
// rejecting points in a line first.
XYZ unit(const XYZ& a) noexcept { return scale(a, 1.0 / std::sqrt(dot(a, a))); }

double angleIn(const XYZ& p, const XYZ& center, const XYZ& xAxis, const XYZ& yAxis) noexcept {
  const XYZ d = sub(p, center);
  double angle = std::atan2(dot(d, yAxis), dot(d, xAxis));
  // atan2 returns -pi to pi. Shifting the negative half makes the angle grow along one full turn
  // from the x axis, so two angles can be compared: a point on the negative y axis gives -pi/2,
  // which becomes 3pi/2.
  if (angle < 0) angle += 2 * std::numbers::pi;
  return angle;
}

}  // namespace

int32_t CurveByPointsUtils::getProjectionType(const CurveElem* curveElem) {
  FaultInjector::consult("CurveByPointsUtils::getProjectionType");
  checkCurve(curveElem);
  return curveElem->projectionType();
}

void CurveByPointsUtils::setProjectionType(CurveElem* curveElem, int32_t projectionType) {
  FaultInjector::consult("CurveByPointsUtils::setProjectionType");
  checkCurve(curveElem);
  curveElem->setProjectionTypeValue(projectionType);
}

bool CurveByPointsUtils::getSketchOnSurface(const CurveElem* curveElem) {
  FaultInjector::consult("CurveByPointsUtils::getSketchOnSurface");
  checkCurve(curveElem);
  return curveElem->sketchOnSurface();
}

void CurveByPointsUtils::setSketchOnSurface(CurveElem* curveElem, bool sketchOnSurface) {
  FaultInjector::consult("CurveByPointsUtils::setSketchOnSurface");
  checkCurve(curveElem);
  curveElem->setSketchOnSurfaceValue(sketchOnSurface);
}

bool CurveByPointsUtils::validateCurveElementIdArrayForFaceRegions(ADocument* document, const Arr<ElementId>& ids) {
  FaultInjector::consult("CurveByPointsUtils::validateCurveElementIdArrayForFaceRegions");
  // Uses the same test as addCurvesToFaceRegion, so the two agree on which lists are acceptable.
  return sharedHostFace(document, ids) != nullptr;
}

Err CurveByPointsUtils::addCurvesToFaceRegion(ADocument* document, const Arr<ElementId>& ids) {
  if (Err err = FaultInjector::consult("CurveByPointsUtils::addCurvesToFaceRegion")) return err;
  const Pick* face = sharedHostFace(document, ids);
  // Returned before any curve is changed, so a bad list never leaves some of its curves in a new
  // region.
  if (!face) return 1;
  // Region numbers grow per document: one past the highest in use.
  int32_t region = 0;
  // Looks at the curves of every face, not just this one. With regions 0 and 2 in use the new one
  // is 3, as gaps are not refilled; with none in use it stays 0.
  for (Element* element : *document)
    if (element->isKindOf(CurveElem::s_GetARunTimeClass()))
      region = std::max(region, static_cast<CurveElem*>(element)->faceRegion() + 1);
  // The lookup cannot give null, since sharedHostFace has just resolved each id. A curve that was
  // in another region moves to the new one.
  for (const ElementId& id : ids) curveElemOf(document, id)->setFaceRegion(region);
  return 0;
}

Owner<Pick> CurveByPointsUtils::getHostFace(const CurveElem* curveElem) {
  FaultInjector::consult("CurveByPointsUtils::getHostFace");
  checkCurve(curveElem);
  // Hands out a copy, so the caller's pick does not depend on the curve element. A curve with no
  // host face gives an empty owner.
  return curveElem->hostFace() ? curveElem->hostFace()->copy() : Owner<Pick>();
}

OwnerArr<Pick> CurveByPointsUtils::getFaceRegions(const ControlledConstDocAccess& access, const Pick& face) {
  FaultInjector::consult("CurveByPointsUtils::getFaceRegions");
  // A region is named by the face's element and the region's number, as a face-region pick.
  std::set<int32_t> regions;
  for (Element* element : access.getDocument()) {
    if (!element->isKindOf(CurveElem::s_GetARunTimeClass())) continue;
    const auto* curve = static_cast<const CurveElem*>(element);
    const Pick* host = curve->hostFace();
    // A negative number marks a curve that is in no region.
    if (curve->faceRegion() >= 0 && host && host->getElementId() == face.getElementId() &&
        host->getIndex() == face.getIndex())
      regions.insert(curve->faceRegion());
  }
  // The set has removed repeats and sorted the numbers, so four curves in region 2 and three in
  // region 0 give two picks, region 0 first.
  OwnerArr<Pick> picks;
  picks.reserve(static_cast<int32_t>(regions.size()), ArrImpl::kHalf);
  for (int32_t region : regions)
    picks.appendOne(Owner<Pick>(new Pick(face.getElementId(), region, face.getKind())), ArrImpl::kHalf);
  return picks;
}

Err CurveByPointsUtils::createRectangle(ADocument* document, const ReferencePoint* start, const ReferencePoint* end,
                                        int32_t projectionType, bool boundaryReferenceLines,
                                        bool boundaryCurvesFollowSurface, Arr<ElementId>* createdCurves,
                                        Arr<ElementId>* createdCorners) {
  if (Err err = FaultInjector::consult("CurveByPointsUtils::createRectangle")) return err;
  if (!document || !start || !end || !createdCurves || !createdCorners)
    throw InvalidArgumentException(L"", L"The document, both points and both outputs must be given.");
  const XYZ a = start->getPosition();
  // The end point gives only x and y. Taking the start's height keeps the rectangle horizontal
  // even when the two points differ in z.
  const XYZ c(end->getPosition().x, end->getPosition().y, a.z);
  // A side of no length returns 1 before any point or curve has been created.
  if (std::abs(c.x - a.x) < 1e-9 || std::abs(c.y - a.y) < 1e-9) return 1;
  // Index 0 is the start and 2 the opposite corner, which is why only corners 1 and 3 need new
  // reference points.
  const XYZ corners[4] = {a, XYZ(c.x, a.y, a.z), c, XYZ(a.x, c.y, a.z)};
  ReferencePoint* b = document->create<ReferencePoint>(corners[1]);
  ReferencePoint* d = document->create<ReferencePoint>(corners[3]);
  // Ids are appended and the arrays are not cleared, so anything the caller already had in them
  // stays in front.
  createdCorners->appendOne(b->getId(), ArrImpl::kHalf);
  createdCorners->appendOne(d->getId(), ArrImpl::kHalf);
  // Counterclockwise seen from above, whichever corner the start point is.
  const bool ccw = (c.x - a.x) * (c.y - a.y) > 0;
  const int32_t type = boundaryReferenceLines ? CurveElementType::ReferenceLine : CurveElementType::CurveByPoints;
  for (int32_t i = 0; i < 4; ++i) {
    // When the natural order would be clockwise, the corners are walked as 0, 3, 2, 1. With start
    // (0,0) and end (2,-1) the product is -2, and the sides run (0,0), (0,-1), (2,-1), (2,0) and
    // back to the start.
    const int32_t from = ccw ? i : (4 - i) % 4;
    const int32_t to = ccw ? (i + 1) % 4 : (3 - i) % 4;
    CurveElem* curve = document->create<CurveElem>(type, std::make_unique<GLine>(corners[from], corners[to]));
    curve->setProjectionTypeValue(projectionType);
    createdCurves->appendOne(curve->getId(), ArrImpl::kHalf);
  }
  // By now the rectangle exists in full, so 2 does not mean that nothing was made, as 1 does. The
  // sides are straight lines either way.
  return boundaryCurvesFollowSurface ? 2 : 0;
}

CurveElem* CurveByPointsUtils::createArcThroughPoints(ADocument* document, const ReferencePoint* start,
                                                     const ReferencePoint* end, const ReferencePoint* interior) {
  FaultInjector::consult("CurveByPointsUtils::createArcThroughPoints");
  if (!document || !start || !end || !interior)
    throw InvalidArgumentException(L"", L"The document and all three points must be given.");
  const XYZ p1 = start->getPosition();
  const XYZ p2 = interior->getPosition();
  const XYZ p3 = end->getPosition();
  const XYZ u = sub(p1, p3);
  const XYZ v = sub(p2, p3);
  const XYZ n = cross(u, v);
  const double nn = dot(n, n);
  // n is the normal of the plane through the points, and its length goes to zero as they fall in a
  // line or coincide. No circle fits then, so the result is null and nothing is created.
  if (nn < 1e-18) return nullptr;
  // Circumcentre formula, taken relative to p3. For start (1,0), interior (0,1) and end (-1,0), u
  // is (2,0), v is (1,1), n is 2 along z and nn is 4; the cross product (8,0) over 8 gives (1,0),
  // and adding p3 gives the centre (0,0).
  const XYZ center = add(p3, scale(cross(sub(scale(v, dot(u, u)), scale(u, dot(v, v))), n), 1.0 / (2 * nn)));
  const XYZ d1 = sub(p1, center);
  const double radius = std::sqrt(dot(d1, d1));
  // Pointing the x axis at the start puts the start at angle 0, which is why the arc below begins
  // at 0.0.
  const XYZ xAxis = unit(d1);
  XYZ yAxis = unit(cross(unit(n), xAxis));
  // The arc runs from the start through the interior point; turn the frame when that is the
  // other way round.
  if (angleIn(p2, center, xAxis, yAxis) > angleIn(p3, center, xAxis, yAxis)) yAxis = scale(yAxis, -1.0);
  // Measured after the possible turn, because reversing the y axis changes the angle. In the
  // example above the interior is at pi/2 and the end at pi, so the arc runs from 0 to pi.
  const double endAngle = angleIn(p3, center, xAxis, yAxis);
  return document->create<CurveElem>(CurveElementType::ModelCurve,
                                     std::make_unique<GArc>(center, radius, 0.0, endAngle, xAxis, yAxis));
}
