/*
 * Implements levels, grids, reference planes and multi-segment grids, with the leaders and level
 * associations that go with them. A datum has one model curve plus a display record for each view,
 * holding bubbles, extent types, leaders and an optional curve of its own; queries at an end use
 * the view's curve when that end is view-specific and fall back to the model curve. Public methods
 * check the end and the view before touching a record. Level heights are stored relative to the
 * project base point and converted when read. Geometry is checked before it is stored, so later
 * normals and directions can be computed without further tests.
 */
#include <corebrixdb/Datums.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <corebrixdb/Elements.h>
#include <corebrixdb/Site.h>
#include <corebrixdb/Views.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>

// Each class is registered with its direct base. The element lookups below test with isKindOf, so
// a search for a base class also finds its derived classes.
A_DEFINE_RUNTIME_CLASS(DatumPlane, Element);
A_DEFINE_RUNTIME_CLASS(Level, DatumPlane);
A_DEFINE_RUNTIME_CLASS(Grid, DatumPlane);
A_DEFINE_RUNTIME_CLASS(RefPlane, DatumPlane);
A_DEFINE_RUNTIME_CLASS(GridChain, Element);
A_DEFINE_RUNTIME_CLASS(LineAndTextAttrSymbol, ElementType);
A_DEFINE_RUNTIME_CLASS(GridAttributes, LineAndTextAttrSymbol);
A_DEFINE_RUNTIME_CLASS(LevelAttributes, LineAndTextAttrSymbol);

DatumPlane::~DatumPlane() = default;
Level::~Level() = default;
Grid::~Grid() = default;
RefPlane::~RefPlane() = default;
GridChain::~GridChain() = default;
LineAndTextAttrSymbol::~LineAndTextAttrSymbol() = default;
GridAttributes::~GridAttributes() = default;
LevelAttributes::~LevelAttributes() = default;

A_DEFINE_RUNTIME_CLASS(LevelAssociationCell, AObject);
A_DEFINE_RUNTIME_CLASS(Leader, AObject);
LevelAssociationCell::~LevelAssociationCell() = default;
Leader::~Leader() = default;

namespace {

// One absolute tolerance serves for lengths, heights and arc angles, and for the sine of the angle
// between two directions.
constexpr double kTolerance = 1e-9;
constexpr double kPi = 3.14159265358979323846;

XYZ plus(const XYZ& a, const XYZ& b) noexcept {
  return XYZ(a.x + b.x, a.y + b.y, a.z + b.z);
}
XYZ minus(const XYZ& a, const XYZ& b) noexcept {
  return XYZ(a.x - b.x, a.y - b.y, a.z - b.z);
}
XYZ scaled(const XYZ& a, double f) noexcept {
  return XYZ(a.x * f, a.y * f, a.z * f);
}
double dot(const XYZ& a, const XYZ& b) noexcept {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
XYZ cross(const XYZ& a, const XYZ& b) noexcept {
  return XYZ(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double norm(const XYZ& a) noexcept {
  return std::sqrt(dot(a, a));
}
// Divides by the length, so callers must rule out a zero vector first.
XYZ unit(const XYZ& a) noexcept {
  return scaled(a, 1.0 / norm(a));
}
bool finite(const XYZ& a) noexcept {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}
bool near(const XYZ& a, const XYZ& b) noexcept {
  return norm(minus(a, b)) <= kTolerance;
}
// Compares the sine of the angle between the vectors, so opposite directions count as parallel
// too. Neither vector may be zero: the result would be NaN and the comparison false.
bool parallel(const XYZ& a, const XYZ& b) noexcept {
  return norm(cross(unit(a), unit(b))) <= kTolerance;
}

// Marked noreturn, so code after a refused null test may use the pointer without another branch.
[[noreturn]] void refuse(const wchar_t* argument, const wchar_t* message) {
  throw InvalidArgumentException(argument, message);
}

void checkDocument(const ADocument* document) {
  if (!document) refuse(L"document", L"The document is null.");
}

// The end is used as an index into the bubble, extent and leader arrays, so this check must run
// before any of them is read.
void checkEnd(DatumEnds::Enum datumEnd) {
  if (datumEnd != DatumEnds::End0 && datumEnd != DatumEnds::End1)
    refuse(L"datumEnd", L"The end is neither End0 nor End1.");
}

void checkExtentType(DatumExtentType::Enum extentMode) {
  if (extentMode != DatumExtentType::Model && extentMode != DatumExtentType::ViewSpecific)
    refuse(L"extentMode", L"The extent type is neither Model nor ViewSpecific.");
}

// Gives null for a null document, an id that finds nothing, or an element of another class.
// Callers choose whether that is an error.
template <class T>
T* elementAs(const ADocument* document, ElementId id) {
  Element* element = document ? document->getElement(id) : nullptr;
  return element && element->isKindOf(T::s_GetARunTimeClass()) ? static_cast<T*>(element) : nullptr;
}

template <class T, class F>
void forEachElement(const ADocument& document, F&& f) {
  for (Element* element : document)
    if (element->isKindOf(T::s_GetARunTimeClass())) f(static_cast<T*>(element));
}

// A bounded line or arc of non-zero length; horizontal when asked.
bool isGoodCurve(const GCurve& curve, bool horizontal) {
  if (curve.getCurveKind() == GCurveKind::Line) {
    const auto& line = static_cast<const GLine&>(curve);
    // A horizontal line has both ends at the same height; it may still point anywhere in plan.
    return finite(line.getStart()) && finite(line.getEnd()) && line.getLength() > kTolerance &&
           (!horizontal || std::fabs(line.getStart().z - line.getEnd().z) <= kTolerance);
  }
  if (curve.getCurveKind() == GCurveKind::Arc) {
    const auto& arc = static_cast<const GArc&>(curve);
    // The sweep must be more than zero and less than a full turn: 0 to pi passes, while 0 to 2 pi
    // is refused because a closed circle has no ends. The sweep may run in either direction.
    const double span = std::fabs(arc.getEndAngle() - arc.getStartAngle());
    return finite(arc.getCenter()) && finite(arc.getXAxis()) && finite(arc.getYAxis()) &&
           std::isfinite(arc.getRadius()) && arc.getRadius() > kTolerance && std::isfinite(span) &&
           span > kTolerance && span < 2 * kPi - kTolerance &&
           (!horizontal ||
            (std::fabs(arc.getXAxis().z) <= kTolerance && std::fabs(arc.getYAxis().z) <= kTolerance));
  }
  // Curves other than lines and arcs are refused, whatever their shape.
  return false;
}

std::unique_ptr<GCurve> copyOf(const GCurve& curve) {
  return std::unique_ptr<GCurve>(curve.copy().relinquish());
}

// Uses the first base point that is not shared, and 0 when there is none. The document is scanned
// on each call, so moving the base point changes the elevation of all levels at once without
// updating them.
double projectBaseElevation(const ADocument* document) {
  if (!document) return 0.0;
  for (Element* element : *document)
    if (element->isKindOf(BasePoint::s_GetARunTimeClass()) && !static_cast<BasePoint*>(element)->isShared())
      return static_cast<BasePoint*>(element)->getPosition().z;
  return 0.0;
}

}  // namespace

// ---- Leader

XYZ Leader::getEndPoint() {
  FaultInjector::consult("Leader::getEndPoint");
  return m_end;
}

void Leader::setEndPoint(const XYZ& xyz) {
  FaultInjector::consult("Leader::setEndPoint");
  if (!finite(xyz)) refuse(L"xyz", L"The point is not finite.");
  m_end = xyz;
}

XYZ Leader::getElbowPoint() {
  FaultInjector::consult("Leader::getElbowPoint");
  return m_elbow;
}

void Leader::setElbowPoint(const XYZ& xyz) {
  FaultInjector::consult("Leader::setElbowPoint");
  if (!finite(xyz)) refuse(L"xyz", L"The point is not finite.");
  m_elbow = xyz;
}

XYZ Leader::getAnchorPoint() {
  FaultInjector::consult("Leader::getAnchorPoint");
  return m_anchor;
}

LeaderShape::Enum Leader::getLeaderShape() {
  FaultInjector::consult("Leader::getLeaderShape");
  return m_shape;
}

// ---- LevelAssociationCell

ElementId LevelAssociationCell::getAssociatedLevel() {
  FaultInjector::consult("LevelAssociationCell::getAssociatedLevel");
  return m_levelId;
}

Err LevelAssociationCell::setAssociatedLevel(const ElementId& levelId) {
  if (Err err = FaultInjector::consult("LevelAssociationCell::setAssociatedLevel")) return err;
  // The level can be checked just through the owner's document, so a cell without an owner, or
  // whose owner is in no document, reports kErrNoDocument. The old level stays on any error.
  const ADocument* document = m_pOwner ? m_pOwner->getDocument() : nullptr;
  if (!document) return kErrNoDocument;
  if (!elementAs<Level>(document, levelId)) return kErrNotALevel;
  m_levelId = levelId;
  return 0;
}

double LevelAssociationCell::getLevelOffset() const {
  FaultInjector::consult("LevelAssociationCell::getLevelOffset");
  return m_offset;
}

Err LevelAssociationCell::setLevelOffset(double offset) {
  if (Err err = FaultInjector::consult("LevelAssociationCell::setLevelOffset")) return err;
  // An infinite or NaN offset is reported by code, not by exception, and the stored offset stays.
  if (!std::isfinite(offset)) return kErrBadOffset;
  m_offset = offset;
  return 0;
}

LevelAssociationCell* LevelAssociationCell::getLevelAssociationData(Element* element) {
  FaultInjector::consult("LevelAssociationCell::getLevelAssociationData");
  if (!element) refuse(L"element", L"The element is null.");
  // The holder is found with dynamic_cast because it is a class separate from Element that certain
  // elements also derive from. Elements without it and holders without a cell both give null, and
  // the holder keeps ownership of the cell.
  auto* holder = dynamic_cast<LevelAssociationHolder*>(element);
  return holder ? holder->getLevelAssociation() : nullptr;
}

LevelAssociationHolder::~LevelAssociationHolder() = default;

// Replaces any earlier association, so pointers to the old cell become invalid. The level id is
// stored without a check here.
LevelAssociationCell* LevelAssociationHolder::associateWithLevel(ElementId levelId, double offset) {
  auto cell = std::make_unique<LevelAssociationCell>(levelId, offset);
  // Without the owner the cell could not reach a document, and setAssociatedLevel on it would
  // fail.
  cell->m_pOwner = associatedElement();
  m_pCell = std::move(cell);
  return m_pCell.get();
}

// The result tells whether there was an association to drop; pointers to the cell are invalid
// afterwards.
bool LevelAssociationHolder::dropLevelAssociation() noexcept {
  if (!m_pCell) return false;
  m_pCell.reset();
  return true;
}

// ---- DatumPlane

DatumPlane::ViewDisplay::ViewDisplay()
    : bubble{true, false}, extent{DatumExtentType::Model, DatumExtentType::Model} {}

// Leaders and the curve are held by unique pointers, so each is cloned. After propagation two
// views therefore share nothing, and an edit in one does not show in the other.
DatumPlane::ViewDisplay::ViewDisplay(const ViewDisplay& other)
    : bubble(other.bubble), extent(other.extent), curve(other.curve ? copyOf(*other.curve) : nullptr) {
  for (size_t i = 0; i < leaders.size(); ++i)
    if (other.leaders[i]) leaders[i] = std::make_unique<Leader>(*other.leaders[i]);
}

DatumPlane::ViewDisplay::~ViewDisplay() = default;

// The first access for a view inserts a default record, with a bubble at End0, none at End1 and
// model extents at both ends. This can happen in const methods and in plain queries too.
DatumPlane::ViewDisplay& DatumPlane::display(const DBView& view) const {
  return m_views[view.getId().asInt64()];
}

const DBView& DatumPlane::checkView(const DBView* view, bool mustBeVisible) const {
  // The checks run from null, to a view of another document, to a view that cannot show the datum.
  // The first two are argument errors and the last an invalid operation. A datum that is in no
  // document fails for any view.
  if (!view) refuse(L"view", L"The view is null.");
  if (!getDocument() || view->getDocument() != getDocument())
    refuse(L"view", L"The view is not a view of the datum's document.");
  if (mustBeVisible && !canBeVisibleIn(*view))
    throw InvalidOperationApplicationException(L"The datum cannot be visible in the view.");
  return *view;
}

// The general rule excludes tables and drafting views. Derived classes can narrow it, as Level
// does for plan views.
bool DatumPlane::canBeVisibleIn(const DBView& view) const noexcept {
  return !view.isKindOf(TableView::s_GetARunTimeClass()) &&
         !view.isKindOf(DBViewDrafting::s_GetARunTimeClass()) &&
         !view.isKindOf(DBViewAnonDrafting::s_GetARunTimeClass());
}

const GCurve* DatumPlane::curveAtEnd(DatumEnds::Enum datumEnd, const DBView& view) const {
  const ViewDisplay& d = display(view);
  // Each end decides for itself, so one end can follow the view's curve while the other follows
  // the model. An end marked view-specific still uses the model curve as long as no curve was set
  // for the view.
  if (d.extent[datumEnd] == DatumExtentType::ViewSpecific && d.curve) return d.curve.get();
  return getModelCurve();
}

void DatumPlane::showBubbleInView(DatumEnds::Enum datumEnd, const DBView* view) const {
  FaultInjector::consult("DatumPlane::showBubbleInView");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  // Refused before the record is touched: a datum without a bubble at this end has nothing to show
  // or hide.
  if (!hasBubbleAt(datumEnd))
    throw InvalidOperationApplicationException(L"The datum has no bubble at this end.");
  display(v).bubble[datumEnd] = true;
}

void DatumPlane::hideBubbleInView(DatumEnds::Enum datumEnd, const DBView* view) const {
  FaultInjector::consult("DatumPlane::hideBubbleInView");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  if (!hasBubbleAt(datumEnd))
    throw InvalidOperationApplicationException(L"The datum has no bubble at this end.");
  display(v).bubble[datumEnd] = false;
}

bool DatumPlane::getDisplayBubble(DatumEnds::Enum datumEnd, const DBView* view) const {
  FaultInjector::consult("DatumPlane::getDisplayBubble");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  // Both conditions are needed, because the default record has the End0 flag on even for a datum
  // without a bubble there.
  return hasBubbleAt(datumEnd) && display(v).bubble[datumEnd];
}

bool DatumPlane::hasBubbleForAPI(DatumEnds::Enum datumEnd, const DBView* view) const {
  FaultInjector::consult("DatumPlane::hasBubbleForAPI");
  checkEnd(datumEnd);
  checkView(view);
  return hasBubbleAt(datumEnd);
}

bool DatumPlane::isVisibleInView(const DBView* view) const {
  FaultInjector::consult("DatumPlane::isVisibleInView");
  // Passing false turns off the visibility check, so a view that cannot show the datum gives false
  // instead of an exception. A null or foreign view still throws.
  return canBeVisibleIn(checkView(view, false));
}

DatumExtentType::Enum DatumPlane::getDatumExtentTypeInView(DatumEnds::Enum datumEnd, const DBView* view) {
  FaultInjector::consult("DatumPlane::getDatumExtentTypeInView");
  checkEnd(datumEnd);
  return display(checkView(view)).extent[datumEnd];
}

void DatumPlane::setDatumExtentType(DatumEnds::Enum datumEnd, const DBView* view,
                                    DatumExtentType::Enum extentMode) const {
  FaultInjector::consult("DatumPlane::setDatumExtentType");
  checkEnd(datumEnd);
  checkExtentType(extentMode);
  // Just the flag changes. Going to Model keeps a curve stored for the view, which is used again
  // if the end goes back to ViewSpecific.
  display(checkView(view)).extent[datumEnd] = extentMode;
}

void DatumPlane::maximize3DExtents() {
  FaultInjector::consult("DatumPlane::maximize3DExtents");
  grow3DExtents();
}

OwnerArr<GCurve> DatumPlane::getCurvesInView(DatumExtentType::Enum extentMode, const DBView* view) {
  FaultInjector::consult("DatumPlane::getCurvesInView");
  checkExtentType(extentMode);
  const ViewDisplay& d = display(checkView(view));
  const GCurve* curve =
      extentMode == DatumExtentType::ViewSpecific && d.curve ? d.curve.get() : getModelCurve();
  OwnerArr<GCurve> curves;
  // Returns copies, so changing them does not alter the datum. The array has one entry, or none
  // for a datum without a curve.
  if (curve) curves.appendOne(curve->copy(), ArrImpl::kExact);
  return curves;
}

void DatumPlane::setCurveInView(DatumExtentType::Enum extentMode, const DBView* view, const GCurve* curve) {
  FaultInjector::consult("DatumPlane::setCurveInView");
  checkExtentType(extentMode);
  const DBView& v = checkView(view);
  if (!curve) refuse(L"curve", L"The curve is null.");
  // The new curve must be of the same kind as the model curve, so a straight datum cannot be
  // turned into an arc or the reverse. This also lets replaceModelCurve cast without testing the
  // kind.
  if (!isGoodCurve(*curve, needsHorizontalCurves()) ||
      (getModelCurve() && getModelCurve()->getCurveKind() != curve->getCurveKind()))
    refuse(L"curve", L"The curve is not valid for the datum in the view.");
  // A model curve belongs to the datum and not to one view, so the view's record stays as it is,
  // and ends marked view-specific there keep showing their own curve.
  if (extentMode == DatumExtentType::Model) {
    replaceModelCurve(copyOf(*curve));
    return;
  }
  ViewDisplay& d = display(v);
  d.curve = copyOf(*curve);
  // The curve brings both ends with it, so both are switched; otherwise curveAtEnd would go on
  // using the model curve for one that was still Model.
  d.extent = {DatumExtentType::ViewSpecific, DatumExtentType::ViewSpecific};
}

// Applies the same test as setCurveInView but answers false where that method throws. A null curve
// or an unsuitable view is still an exception.
bool DatumPlane::isCurveValidInView(DatumExtentType::Enum extentMode, const DBView* view,
                                    const GCurve* curve) const {
  FaultInjector::consult("DatumPlane::isCurveValidInView");
  checkExtentType(extentMode);
  checkView(view);
  if (!curve) refuse(L"curve", L"The curve is null.");
  const GCurve* model = getModelCurve();
  return isGoodCurve(*curve, needsHorizontalCurves()) &&
         (!model || model->getCurveKind() == curve->getCurveKind());
}

crs_impl::Set<ElementId> DatumPlane::getPropagationViews(DBView* view) {
  FaultInjector::consult("DatumPlane::getPropagationViews");
  const DBView& v = checkView(view);
  crs_impl::Set<ElementId> views;
  forEachElement<DBView>(*getDocument(), [&](DBView* other) {
    // The class must match exactly, not merely be derived, and the given view itself is left out.
    if (other != &v && other->getRuntimeClass() == v.getRuntimeClass() && canBeVisibleIn(*other))
      views.insert(other->getId());
  });
  return views;
}

void DatumPlane::propagateToViews(DBView* view, const crs_impl::Set<ElementId>& parallelViews) {
  FaultInjector::consult("DatumPlane::propagateToViews");
  const DBView& v = checkView(view);
  // All views are checked before any record changes, so one bad id refuses the call with no view
  // half updated.
  std::vector<const DBView*> targets;
  for (const ElementId& id : parallelViews) {
    const DBView* other = elementAs<DBView>(getDocument(), id);
    if (!other || other == &v || other->getRuntimeClass() != v.getRuntimeClass() || !canBeVisibleIn(*other))
      refuse(L"parallelViews", L"A view is not a parallel view of the given view.");
    targets.push_back(other);
  }
  // A copy is used, so changes to m_views during the loop cannot affect what is being handed out.
  const ViewDisplay source = display(v);
  for (const DBView* other : targets) {
    // emplace leaves an existing entry alone, so the old record has to be erased first or the view
    // would keep its former settings.
    m_views.erase(other->getId().asInt64());
    m_views.emplace(other->getId().asInt64(), source);
  }
}

bool DatumPlane::isLeaderValidForAPI(DatumEnds::Enum datumEnd, const DBView* view, Leader* leader) const {
  FaultInjector::consult("DatumPlane::isLeaderValidForAPI");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  if (!leader) refuse(L"leader", L"The leader is null.");
  // A leader fits when its points are finite, its anchor sits on the datum's end as shown in this
  // view, and its end point is away from the anchor. The elbow just has to be finite. Moving the
  // datum's end can make a stored leader invalid.
  XYZ endPoint;
  const GCurve* curve = curveAtEnd(datumEnd, v);
  if (!hasBubbleAt(datumEnd) || !curve || !curve->tryGetEndPoint(datumEnd, endPoint)) return false;
  return finite(leader->getAnchor()) && finite(leader->getElbow()) && finite(leader->getEnd()) &&
         near(leader->getAnchor(), endPoint) && !near(leader->getEnd(), leader->getAnchor());
}

Owner<Leader> DatumPlane::getLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view) {
  FaultInjector::consult("DatumPlane::getLeaderForAPI");
  checkEnd(datumEnd);
  const std::unique_ptr<Leader>& leader = display(checkView(view)).leaders[datumEnd];
  // The caller gets a copy, so edits to it take effect when it is passed back through
  // setLeaderForAPI. An empty owner means there is no leader at this end.
  return leader ? Owner<Leader>(new Leader(*leader)) : Owner<Leader>();
}

void DatumPlane::setLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view, Leader* pLeader) {
  FaultInjector::consult("DatumPlane::setLeaderForAPI");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  if (!pLeader) refuse(L"pLeader", L"The leader is null.");
  XYZ endPoint;
  const GCurve* curve = curveAtEnd(datumEnd, v);
  // Makes the same demands as isLeaderValidForAPI, and must be kept in step with it so that a
  // leader reported as valid is accepted here.
  const bool valid = hasBubbleAt(datumEnd) && curve && curve->tryGetEndPoint(datumEnd, endPoint) &&
                     finite(pLeader->getAnchor()) && finite(pLeader->getElbow()) &&
                     finite(pLeader->getEnd()) && near(pLeader->getAnchor(), endPoint) &&
                     !near(pLeader->getEnd(), pLeader->getAnchor());
  if (!valid) refuse(L"pLeader", L"The leader is not valid for this end of the datum in the view.");
  // Stores a copy and replaces any leader already at this end, whereas addLeaderForAPI refuses to
  // replace one.
  display(v).leaders[datumEnd] = std::make_unique<Leader>(*pLeader);
}

Owner<Leader> DatumPlane::addLeaderForAPI(DatumEnds::Enum datumEnd, DBView* view) {
  FaultInjector::consult("DatumPlane::addLeaderForAPI");
  checkEnd(datumEnd);
  const DBView& v = checkView(view);
  if (!hasBubbleAt(datumEnd))
    throw InvalidOperationApplicationException(L"The datum has no bubble at this end.");
  std::unique_ptr<Leader>& slot = display(v).leaders[datumEnd];
  if (slot)
    throw InvalidOperationApplicationException(L"The datum already has a leader at this end in the view.");
  XYZ anchor;
  const GCurve* curve = curveAtEnd(datumEnd, v);
  if (!curve || !curve->tryGetEndPoint(datumEnd, anchor))
    throw InvalidOperationApplicationException(L"The datum has no extents in the view.");
  // The offsets are fixed in model coordinates: an anchor at (5,0,0) gives an elbow at (6,1,0) and
  // an end at (7,1,0). The end lies away from the anchor, so the new leader meets the rules of
  // setLeaderForAPI.
  slot = std::make_unique<Leader>(anchor, plus(anchor, XYZ(1, 1, 0)), plus(anchor, XYZ(2, 1, 0)),
                                  LeaderShape::Kinked);
  // A copy is returned while the view keeps the original, so changing the result alone moves
  // nothing.
  return Owner<Leader>(new Leader(*slot));
}

// The general datum has no plane to offer and returns an empty owner; derived classes that have
// one override this.
Owner<Plane> DatumPlane::getDatumPlaneGeometry() const {
  return Owner<Plane>();
}

// ---- Level

double Level::getElevation() const {
  FaultInjector::consult("Level::getElevation");
  // With the base point at 100 and a stored height of 12, the level is at 112.
  return projectBaseElevation(getDocument()) + m_elevation;
}

double Level::getRelativeElevation() const {
  FaultInjector::consult("Level::getRelativeElevation");
  return m_elevation;
}

void Level::setRelativeElevation(double elevation) {
  FaultInjector::consult("Level::setRelativeElevation");
  if (!std::isfinite(elevation)) refuse(L"elevation", L"The elevation is not a finite number.");
  m_elevation = elevation;
}

// The elevation is relative to the project base point, as in setRelativeElevation, so the level
// reads back from getElevation with the base added.
Level* Level::create(ADocument* document, double elevation) {
  FaultInjector::consult("Level::create");
  checkDocument(document);
  if (!std::isfinite(elevation)) refuse(L"elevation", L"The elevation is not a finite number.");
  int32_t levels = 0;
  // Counted before the new level exists, so a document with two levels names the next one Level 3.
  forEachElement<Level>(*document, [&](Level*) { ++levels; });
  Level* level = document->create<Level>(elevation);
  level->setName(AString((L"Level " + std::to_wstring(levels + 1)).c_str()));
  return level;
}

namespace {

ElementId nearestLevel(const ADocument* document, double elevation, double* offset) {
  checkDocument(document);
  if (!std::isfinite(elevation)) refuse(L"elevation", L"The elevation is not a finite number.");
  const Level* nearest = nullptr;
  double nearestElevation = 0.0;
  forEachElement<Level>(*document, [&](const Level* level) {
    // The comparison is made in heights that include the base point, so the elevation passed in
    // must include it too.
    const double e = projectBaseElevation(document) + level->relativeElevation();
    // The strict comparison keeps the first level found on a tie. With levels at 0 and 10, the
    // elevation 7 picks 10 with an offset of -3, while 5 picks whichever of the two the document
    // lists first.
    if (!nearest || std::fabs(e - elevation) < std::fabs(nearestElevation - elevation)) {
      nearest = level;
      nearestElevation = e;
    }
  });
  // The offset is positive when the elevation lies above the level. Without any level it is 0 and
  // the returned id is the default one.
  if (offset) *offset = nearest ? elevation - nearestElevation : 0.0;
  return nearest ? nearest->getId() : ElementId();
}

}  // namespace

ElementId Level::getNearestLevelId(const ADocument* document, double elevation) {
  FaultInjector::consult("Level::getNearestLevelId");
  return nearestLevel(document, elevation, nullptr);
}

ElementId Level::getNearestLevelId(const ADocument* document, double elevation, double* offset) {
  FaultInjector::consult("Level::getNearestLevelId");
  if (!offset) refuse(L"offset", L"The offset is null.");
  // Out-values are reset on entry, so a refused call leaves its own zero behind.
  *offset = 0.0;
  return nearestLevel(document, elevation, offset);
}

Owner<Pick> Level::getPlaneReference() {
  FaultInjector::consult("Level::getPlaneReference");
  // A pick names its element by id, so a level outside a document has nothing to refer to and
  // gives an empty owner.
  if (!getDocument()) return Owner<Pick>();
  return Owner<Pick>(new Pick(getId(), 0, DatumPickKind::Plane));
}

ElementId Level::findAssociatedPlanViewId() const {
  FaultInjector::consult("Level::findAssociatedPlanViewId");
  ElementId found;
  // The view is matched by name alone, so renaming either the level or the view breaks the link.
  // An unnamed level is stopped here, as it would otherwise match an unnamed view.
  if (!getDocument() || getName().empty()) return found;
  forEachElement<DBViewPlan>(*getDocument(), [&](const DBViewPlan* view) {
    // Testing found first keeps the first matching view when several have the same name.
    if (found == ElementId() && view->getName() == getName()) found = view->getId();
  });
  return found;
}

Owner<Plane> Level::getDatumPlaneGeometry() const {
  return Owner<Plane>(new Plane(XYZ(0, 0, projectBaseElevation(getDocument()) + m_elevation), XYZ(0, 0, 1)));
}

// A level is a horizontal plane and faces a plan view flat on, so it has no line to show there.
bool Level::canBeVisibleIn(const DBView& view) const noexcept {
  return DatumPlane::canBeVisibleIn(view) && !view.isKindOf(DBViewPlan::s_GetARunTimeClass());
}

// ---- Grid

bool Grid::getIsCurved() const {
  FaultInjector::consult("Grid::getIsCurved");
  return m_curve && m_curve->getCurveKind() == GCurveKind::Arc;
}

Grid* Grid::create(ADocument* document, const GLine* line) {
  FaultInjector::consult("Grid::create");
  checkDocument(document);
  if (!line) refuse(L"line", L"The line is null.");
  // A grid's plane is vertical, built from its curve and the z axis, so the curve has to be
  // horizontal.
  if (!isGoodCurve(*line, true)) refuse(L"line", L"The line is too short, not finite or not horizontal.");
  return document->create<Grid>(copyOf(*line));
}

Grid* Grid::create(ADocument* document, const GArc* arc) {
  FaultInjector::consult("Grid::create");
  checkDocument(document);
  if (!arc) refuse(L"arc", L"The arc is null.");
  if (!isGoodCurve(*arc, true))
    refuse(L"arc", L"The arc is too short, not finite, closed or not horizontal.");
  return document->create<Grid>(copyOf(*arc));
}

void Grid::setVerticalExtentsForAPI(double bottom, double top) {
  FaultInjector::consult("Grid::setVerticalExtentsForAPI");
  if (!std::isfinite(bottom)) refuse(L"bottom", L"The bottom is not a finite number.");
  if (!std::isfinite(top)) refuse(L"top", L"The top is not a finite number.");
  // Equal values are refused as well as reversed ones. Both fields are written after all checks,
  // so a refused call keeps the old extents.
  if (!(bottom < top)) refuse(L"top", L"The top must lie above the bottom.");
  m_bottom = bottom;
  m_top = top;
}

// The outline is in the grid's own surface: the first coordinate runs along the curve, the second
// is height. A line of length 30 between 0 and 12 gives (0,0) to (30,12), and an arc is measured
// along its sweep.
Outline Grid::getExtentsForAPI() {
  FaultInjector::consult("Grid::getExtentsForAPI");
  double length = 0.0;
  if (m_curve && m_curve->getCurveKind() == GCurveKind::Line)
    length = static_cast<const GLine&>(*m_curve).getLength();
  if (m_curve && m_curve->getCurveKind() == GCurveKind::Arc)
    length = static_cast<const GArc&>(*m_curve).getLength();
  return Outline(UV(0.0, m_bottom), UV(length, m_top));
}

// The extents can grow here but not shrink. With extents 0 to 10 and levels at -3 and 8, the
// result is -3 to 10. A grid in no document is left as it is.
void Grid::grow3DExtents() {
  if (!getDocument()) return;
  forEachElement<Level>(*getDocument(), [&](const Level* level) {
    const double e = projectBaseElevation(getDocument()) + level->relativeElevation();
    m_bottom = std::min(m_bottom, e);
    m_top = std::max(m_top, e);
  });
}

Owner<Plane> Grid::getDatumPlaneGeometry() const {
  // An arc grid sweeps a curved surface, so it gives an empty owner, as does a grid without a
  // curve.
  if (!m_curve || m_curve->getCurveKind() != GCurveKind::Line) return Owner<Plane>();
  const auto& line = static_cast<const GLine&>(*m_curve);
  const XYZ direction = unit(minus(line.getEnd(), line.getStart()));
  // The normal is the direction crossed with the z axis: a line along (1,0,0) gives (0,-1,0).
  // Reversing the line turns the normal round.
  return Owner<Plane>(new Plane(line.getStart(), unit(cross(direction, XYZ(0, 0, 1))), direction));
}

// ---- RefPlane

namespace {

void checkRefPlaneEnds(const XYZ& bubbleEnd, const XYZ& freeEnd, const XYZ& cutVector,
                       const wchar_t* argument) {
  if (!finite(bubbleEnd) || !finite(freeEnd)) refuse(argument, L"The point is not finite.");
  // This has to precede the parallel test, which would normalize a zero vector and let coinciding
  // ends through. Together the two tests guarantee that direction and normal can be computed
  // later.
  if (norm(minus(freeEnd, bubbleEnd)) <= kTolerance)
    refuse(argument, L"The bubble end and the free end coincide.");
  if (parallel(minus(freeEnd, bubbleEnd), cutVector))
    refuse(argument, L"The line between the ends runs along the cut vector.");
}

}  // namespace

XYZ RefPlane::getBubbleEnd() const {
  FaultInjector::consult("RefPlane::getBubbleEnd");
  return m_bubbleEnd;
}

void RefPlane::setBubbleEnd(XYZ newBubbleEnd) {
  FaultInjector::consult("RefPlane::setBubbleEnd");
  // The new end is checked against the stored one before anything changes, so a refused call keeps
  // the plane intact.
  checkRefPlaneEnds(newBubbleEnd, m_freeEnd, m_cutVector, L"newBubbleEnd");
  m_bubbleEnd = newBubbleEnd;
  // The cached line still runs to the old end; dropping it makes getModelCurve build a new one.
  m_pLine.reset();
}

XYZ RefPlane::getFreeEnd() const {
  FaultInjector::consult("RefPlane::getFreeEnd");
  return m_freeEnd;
}

void RefPlane::setFreeEnd(XYZ newFreeEnd) {
  FaultInjector::consult("RefPlane::setFreeEnd");
  checkRefPlaneEnds(m_bubbleEnd, newFreeEnd, m_cutVector, L"newFreeEnd");
  m_freeEnd = newFreeEnd;
  m_pLine.reset();
}

XYZ RefPlane::getNormal() const {
  FaultInjector::consult("RefPlane::getNormal");
  // The cross product cannot be zero because the ends are kept apart and off the cut vector. It
  // matches the normal of getDatumPlaneGeometry.
  return unit(cross(minus(m_freeEnd, m_bubbleEnd), m_cutVector));
}

XYZ RefPlane::getDirection() const {
  FaultInjector::consult("RefPlane::getDirection");
  return unit(minus(m_freeEnd, m_bubbleEnd));
}

void RefPlane::setDirection(XYZ newDir) {
  FaultInjector::consult("RefPlane::setDirection");
  if (!finite(newDir) || norm(newDir) <= kTolerance)
    refuse(L"newDir", L"The direction is zero or not finite.");
  if (parallel(newDir, m_cutVector)) refuse(L"newDir", L"The direction runs along the cut vector.");
  // The bubble end and the length are kept and just the free end moves. From (0,0,0) to (4,0,0),
  // the direction (0,2,0) puts the free end at (0,4,0); the length of newDir does not matter.
  m_freeEnd = plus(m_bubbleEnd, scaled(unit(newDir), norm(minus(m_freeEnd, m_bubbleEnd))));
  m_pLine.reset();
}

Owner<Plane> RefPlane::getPlaneForAPI() {
  FaultInjector::consult("RefPlane::getPlaneForAPI");
  return getDatumPlaneGeometry();
}

Owner<Pick> RefPlane::getReference() {
  FaultInjector::consult("RefPlane::getReference");
  if (!getDocument()) return Owner<Pick>();
  return Owner<Pick>(new Pick(getId(), 0, DatumPickKind::Plane));
}

void RefPlane::flip() {
  FaultInjector::consult("RefPlane::flip");
  // Reversing the cut vector turns the normal round while both ends and the direction stay. The
  // cached line does not depend on the cut vector, so it need not be dropped.
  m_cutVector = scaled(m_cutVector, -1.0);
}

Owner<Plane> RefPlane::getDatumPlaneGeometry() const {
  const XYZ direction = unit(minus(m_freeEnd, m_bubbleEnd));
  return Owner<Plane>(new Plane(m_bubbleEnd, unit(cross(direction, m_cutVector)), direction));
}

const GCurve* RefPlane::getModelCurve() const {
  // Built on first use, even in a const call. The pointer is valid until an end changes, since
  // each such change drops the line.
  if (!m_pLine) m_pLine = std::make_unique<GLine>(m_bubbleEnd, m_freeEnd);
  return m_pLine.get();
}

void RefPlane::replaceModelCurve(std::unique_ptr<GCurve> curve) {
  // The cast relies on setCurveInView, which has already refused curves of a kind other than the
  // model curve, here a line.
  const auto& line = static_cast<const GLine&>(*curve);
  // The general curve test knows nothing of the cut vector, so a line that passed it can still be
  // refused here.
  checkRefPlaneEnds(line.getStart(), line.getEnd(), m_cutVector, L"curve");
  m_bubbleEnd = line.getStart();
  m_freeEnd = line.getEnd();
  m_pLine.reset();
}

// ---- GridChain

AString GridChain::getText() {
  FaultInjector::consult("GridChain::getText");
  return m_text;
}

void GridChain::setText(AString text) {
  FaultInjector::consult("GridChain::setText");
  if (text.empty()) refuse(L"text", L"The text is empty.");
  m_text = std::move(text);
}

crs_impl::Set<ElementId> GridChain::getGridIds() {
  FaultInjector::consult("GridChain::getGridIds");
  crs_impl::Set<ElementId> ids;
  // Ids of grids that have been deleted are left out of the result but stay stored. A chain in no
  // document cannot check them and returns them all.
  for (const ElementId& id : m_gridIds)
    if (!getDocument() || elementAs<Grid>(getDocument(), id)) ids.insert(id);
  return ids;
}

namespace {

// A grid is not asked for its chain; the chains list their grids, so the document is searched. The
// default id means that the grid is in no chain or in no document.
ElementId chainOf(const Grid& grid) {
  ElementId found;
  if (!grid.getDocument()) return found;
  forEachElement<GridChain>(*grid.getDocument(), [&](GridChain* chain) {
    for (const ElementId& id : chain->segmentIds())
      if (id == grid.getId() && found == ElementId()) found = chain->getId();
  });
  return found;
}

bool validSketchPlane(const ADocument* document, ElementId id) {
  const SketchPlane* plane = elementAs<SketchPlane>(document, id);
  if (!plane) return false;
  const XYZ& n = plane->plane().getNormal();
  // The normal may point up or down. The test on z refuses a zero normal, which would pass the
  // first two tests.
  return std::fabs(n.x) <= kTolerance && std::fabs(n.y) <= kTolerance && std::fabs(n.z) > kTolerance;
}

bool validGridLoop(const CurveLoop& loop) {
  // At least two pieces are needed, joined end to end, and the last must not meet the first.
  if (loop.size() < 2 || !loop.isContiguous() || loop.isClosed()) return false;
  XYZ first;
  for (int32_t i = 0; i < loop.size(); ++i) {
    const GCurve* curve = loop.at(i);
    XYZ start;
    if (!curve || !isGoodCurve(*curve, true) || !curve->tryGetEndPoint(0, start)) return false;
    if (i == 0) first = start;
    // Each piece is horizontal by the test above, so comparing start heights is enough to put the
    // whole loop in one plane. A piece starting 3 higher than the first is refused.
    if (std::fabs(start.z - first.z) > kTolerance) return false;
  }
  return true;
}

}  // namespace

ElementId GridChain::create(ADocument* document, ElementId typeId, const CurveLoop* curveLoop,
                            ElementId sketchPlaneId) {
  FaultInjector::consult("GridChain::create");
  // All arguments are checked before the first grid is created, so a refused call leaves the
  // document unchanged.
  checkDocument(document);
  if (!elementAs<GridAttributes>(document, typeId))
    refuse(L"typeId", L"The id is not the id of a grid type.");
  if (!curveLoop) refuse(L"curveLoop", L"The curve loop is null.");
  if (!validGridLoop(*curveLoop))
    refuse(L"curveLoop", L"The curve loop is not valid for a multi-segment grid.");
  if (!validSketchPlane(document, sketchPlaneId))
    refuse(L"sketchPlaneId", L"The id is not the id of a horizontal sketch plane.");
  // One grid is made per piece, each with its own copy of the curve. Their ids are added to the
  // chain in loop order.
  std::vector<ElementId> grids;
  for (int32_t i = 0; i < curveLoop->size(); ++i)
    grids.push_back(document->create<Grid>(copyOf(*curveLoop->at(i)))->getId());
  GridChain* chain = document->create<GridChain>();
  for (const ElementId& id : grids) chain->addGridId(id);
  return chain->getId();
}

ElementId GridChain::getMultiSegementGridId(const Grid* grid) {
  FaultInjector::consult("GridChain::getMultiSegementGridId");
  if (!grid) refuse(L"grid", L"The grid is null.");
  return chainOf(*grid);
}

bool GridChain::areGridsInSameMultiSegmentGrid(const Grid* grid1, const Grid* grid2) {
  FaultInjector::consult("GridChain::areGridsInSameMultiSegmentGrid");
  if (!grid1) refuse(L"grid1", L"The grid is null.");
  if (!grid2) refuse(L"grid2", L"The grid is null.");
  const ElementId chain = chainOf(*grid1);
  // Two grids outside any chain both yield the default id, which would compare as equal, so that
  // case is ruled out first.
  return chain != ElementId() && chain == chainOf(*grid2);
}

// Uses the same test as create, so an id accepted here is accepted there for the same document. A
// null document throws rather than giving false.
bool GridChain::isValidSketchPlaneId(ADocument* document, ElementId elemId) {
  FaultInjector::consult("GridChain::isValidSketchPlaneId");
  checkDocument(document);
  return validSketchPlane(document, elemId);
}

// Shares its test with create as well; a null loop throws, and an unsuitable one gives false.
bool GridChain::isValidCurveLoop(const CurveLoop* curveLoop) {
  FaultInjector::consult("GridChain::isValidCurveLoop");
  if (!curveLoop) refuse(L"curveLoop", L"The curve loop is null.");
  return validGridLoop(*curveLoop);
}
