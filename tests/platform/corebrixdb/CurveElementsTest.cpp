// Curve elements, their level ranges and filter, the curve-by-points services, and what places a
// reference point: joins and locks per end, boundary lines, ownership of placement data, plane
// references and the choice of a sketch plane.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/ReferencePoints.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

namespace {

// Counts by walking the iterators from begin to end, so it takes time in proportion to the size of
// the set.
int countOf(const crs_impl::Set<ElementId>& set) {
  int n = 0;
  for (auto it = set.begin(); it != set.end(); ++it) ++n;
  return n;
}

// Gives each test a fresh document with a line, an arc and levels at 0, 3 and 6. Members are built
// in the order written, so doc must stay above the elements created in it, and guard, declared
// first, outlives them all. The element pointers are plain pointers that the tests never delete;
// removal goes through doc.deleteElement.
struct CurveModel : ::testing::Test {
  FaultInjector::Guard guard;
  ADocument doc;
  CurveElem* line = doc.create<CurveElem>(CurveElementType::ModelCurve,
                                          std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
  CurveElem* arc = doc.create<CurveElem>(CurveElementType::ModelCurve,
                                         std::make_unique<GArc>(XYZ(0, 0, 0), 5.0, 0.0, 1.0));
  Level* low = Level::create(&doc, 0.0);
  Level* mid = Level::create(&doc, 3.0);
  Level* high = Level::create(&doc, 6.0);
};

TEST_F(CurveModel, JoinsAndLocksArePerEndAndOnlyTangentJoinsLock) {
  // The last argument says whether the join is tangent: the arc at end 1 is, element 99 at end 0
  // is not.
  line->adjoin(1, arc->getId(), true);
  line->adjoin(0, ElementId(99), false);
  EXPECT_TRUE(line->isAdjoinedCurveElement(1, arc->getId()));
  EXPECT_FALSE(line->isAdjoinedCurveElement(0, arc->getId()));
  // True before any lock has been set, while getTangentLock is still false. It therefore tells
  // that end 1 has a join that can be locked, not that one is locked.
  EXPECT_TRUE(line->hasTangentLocks(1));
  EXPECT_FALSE(line->hasTangentLocks(0));
  EXPECT_FALSE(line->getTangentLock(1, arc->getId()));
  line->setTangentLock(1, arc->getId(), true);
  EXPECT_TRUE(line->getTangentLock(1, arc->getId()));
  EXPECT_THROW(line->setTangentLock(0, ElementId(99), true), InvalidArgumentException);
  // The ends are numbered 0 and 1, so 2 is refused.
  EXPECT_THROW((void)line->getAdjoinedCurveElements(2), InvalidArgumentException);
  const crs_impl::Set<ElementId> atEnd = line->getAdjoinedCurveElements(1);
  ASSERT_EQ(countOf(atEnd), 1);
  EXPECT_EQ(*atEnd.begin(), arc->getId());
}

TEST_F(CurveModel, BoundaryLinesTakeACopyAndReportTheirLevelRange) {
  GLine curve(XYZ(0, 0, 0), XYZ(1, 0, 0));
  CurveElem* boundary = CurveElem::createAreaBasedLoadBoundaryLine(&doc, &curve, low->getId());
  ASSERT_TRUE(boundary);
  EXPECT_EQ(boundary->getCurveElementType(), CurveElementType::AreaBasedLoadBoundary);
  // The curve lives on the stack of this test, so the element must hold its own copy and not this
  // address.
  EXPECT_NE(boundary->getGeomCurve(), &curve);
  EXPECT_FALSE(line->getAreaBasedLoadBoundaryLineData());

  // The count is compared before and after the inner block, whose end destroys the Owner and with
  // it the accessor.
  const int32_t before = AreaBasedLoadBoundaryLineDataAccessor::liveCount();
  {
    Owner<AreaBasedLoadBoundaryLineDataAccessor> data = boundary->getAreaBasedLoadBoundaryLineData();
    ASSERT_TRUE(data);
    // With the top at mid, the range goes from low at 0 to mid at 3, both ends included. That
    // makes two levels in range, leaves high at 6 outside and puts the elevation 1.5 inside.
    data->setTopLevelId(mid->getId());
    EXPECT_TRUE(data->isLevelWithinRange(mid->getId()));
    EXPECT_FALSE(data->isLevelWithinRange(high->getId()));
    EXPECT_TRUE(data->isElevationWithinRange(1.5));
    const crs_impl::Set<ElementId>& inRange = data->getLevelIdsInRange();
    EXPECT_EQ(countOf(inRange), 2);
    // The line is an element of the document but not a level, so its id is refused.
    EXPECT_THROW(data->setBottomLevelId(line->getId()), InvalidArgumentException);
    // The accessor is still held after its element is gone. Reading through it must throw instead
    // of reaching into the deleted element.
    doc.deleteElement(boundary->getId());
    EXPECT_THROW((void)data->getTopLevelId(), ObjectNotFoundException);
  }
  EXPECT_EQ(AreaBasedLoadBoundaryLineDataAccessor::liveCount(), before);

  // A plain GCurve cannot become a boundary line. Its result is null but keeps its place, so each
  // result has the same index as its curve.
  GCurve unknown;
  Arr<GCurve*> curves;
  curves.appendOne(&curve, ArrImpl::kHalf);
  curves.appendOne(&unknown, ArrImpl::kHalf);
  const Arr<CurveElem*> lines = CurveElem::createAreaBasedLoadBoundaryLines(&doc, curves, low->getId());
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0]);
  EXPECT_FALSE(lines[1]);
}

TEST_F(CurveModel, AFilterWhoseConstructionFailsGivesItsMemoryBack) {
  const int32_t before = CurveElementFilter::allocationCount();
  // Makes the constructor throw after the memory for the object has been obtained. The new
  // expression must then hand that memory back, which the unchanged allocation count shows.
  FaultInjector::armNativeCrash("CurveElementFilter::CurveElementFilter", "refused");
  EXPECT_THROW((void)new CurveElementFilter(CurveElementType::Cloud), NativeCrash);
  EXPECT_EQ(CurveElementFilter::allocationCount(), before);
  // The same construction now succeeds although nothing disarmed the fault, so an armed fault
  // fires only once.
  std::unique_ptr<CurveElementFilter> filter(new CurveElementFilter(CurveElementType::Cloud, true));
  EXPECT_EQ(filter->getCurveElementType(), CurveElementType::Cloud);
  EXPECT_TRUE(filter->isInverted());
}

TEST_F(CurveModel, FaceRegionsGroupCurvesOnOneHostFace) {
  const Pick face(ElementId(500), 3);
  Arr<ElementId> ids;
  // Both curves must lie on the surface and name the same host face before they can form a region
  // together.
  for (CurveElem* c : {line, arc}) {
    CurveByPointsUtils::setSketchOnSurface(c, true);
    c->setHostFace(face);
    ids.appendOne(c->getId(), ArrImpl::kHalf);
  }
  EXPECT_TRUE(CurveByPointsUtils::validateCurveElementIdArrayForFaceRegions(&doc, ids));
  // Zero means success here; below, a refused list gives a nonzero result.
  EXPECT_EQ(CurveByPointsUtils::addCurvesToFaceRegion(&doc, ids), 0);
  const OwnerArr<Pick> regions = CurveByPointsUtils::getFaceRegions(ControlledConstDocAccess(doc), face);
  EXPECT_EQ(regions.size(), 1);
  EXPECT_EQ(CurveByPointsUtils::getHostFace(line)->getIndex(), 3);

  // The arc moves to face 4 of the same element while the line stays on face 3. Sharing the host
  // element is not enough; the face index must match as well.
  arc->setHostFace(Pick(ElementId(500), 4));
  EXPECT_FALSE(CurveByPointsUtils::validateCurveElementIdArrayForFaceRegions(&doc, ids));
  EXPECT_NE(CurveByPointsUtils::addCurvesToFaceRegion(&doc, ids), 0);
}

TEST_F(CurveModel, RectangleAndArcThroughPoints) {
  ReferencePoint* a = doc.create<ReferencePoint>(XYZ(0, 0, 0));
  ReferencePoint* b = doc.create<ReferencePoint>(XYZ(4, 2, 0));
  Arr<ElementId> curves, corners;
  // The points (0, 0) and (4, 2) differ in both x and y, so they span a rectangle with four sides.
  // Against c at (4, 0) below there is no height, so the result is 1 and no curve is made.
  EXPECT_EQ(CurveByPointsUtils::createRectangle(&doc, a, b, 0, false, true, &curves, &corners), 2);
  EXPECT_EQ(curves.size(), 4);
  EXPECT_EQ(corners.size(), 2);

  Arr<ElementId> none, noCorners;
  ReferencePoint* c = doc.create<ReferencePoint>(XYZ(4, 0, 0));
  EXPECT_EQ(CurveByPointsUtils::createRectangle(&doc, a, c, 0, false, false, &none, &noCorners), 1);
  EXPECT_EQ(none.size(), 0);

  ReferencePoint* top = doc.create<ReferencePoint>(XYZ(0, 4, 0));
  ReferencePoint* left = doc.create<ReferencePoint>(XYZ(-4, 0, 0));
  // The arc starts at the first point, ends at the second and passes through the third. From (4,
  // 0) over (0, 4) to (-4, 0) this is a half circle of radius 4 about the origin, so the end angle
  // is pi.
  CurveElem* arcThrough = CurveByPointsUtils::createArcThroughPoints(&doc, c, left, top);
  ASSERT_TRUE(arcThrough);
  const auto* g = static_cast<const GArc*>(arcThrough->getGeomCurve());
  EXPECT_NEAR(g->getRadius(), 4.0, 1e-9);
  EXPECT_NEAR(g->getEndAngle(), std::numbers::pi, 1e-9);
  // The three points (0, 0), (4, 0) and (2, 0) lie on one line. No circle passes through them, so
  // the result is null.
  EXPECT_FALSE(CurveByPointsUtils::createArcThroughPoints(&doc, a, c, doc.create<ReferencePoint>(XYZ(2, 0, 0))));
}

// The call takes over the new placement data however it ends. The second data replaces and frees
// the first, the pinned point refuses the third and frees it, and the fourth is freed when the
// call throws. After each of these steps one live object remains, the one with sketch plane 2,
// until the point itself is deleted.
TEST_F(CurveModel, APointOwnsItsPlacementAndAPinnedOneDiscardsANewOne) {
  auto* point = doc.create<ReferencePoint>();
  const int32_t before = PointOnSketchData::liveCount();
  EXPECT_TRUE(PointElement::setPointElementReference(point, new PointOnSketchData(ElementId(1), UV(1, 2), 0.5),
                                                     nullptr, false));
  EXPECT_TRUE(PointElement::setPointElementReference(point, new PointOnSketchData(ElementId(2), UV(), 0), nullptr,
                                                     false));
  EXPECT_EQ(PointOnSketchData::liveCount(), before + 1);
  point->setPinned(true);
  EXPECT_FALSE(PointElement::setPointElementReference(point, new PointOnSketchData(ElementId(3), UV(), 0),
                                                      nullptr, false));
  EXPECT_EQ(static_cast<const PointOnSketchData*>(point->getPointElementReference())->getSketchPlaneId(),
            ElementId(2));
  FaultInjector::armNativeCrash("PointElement::setPointElementReference", "refused");
  EXPECT_THROW(PointElement::setPointElementReference(point, new PointOnSketchData(ElementId(4), UV(), 0), nullptr,
                                                      false),
               NativeCrash);
  EXPECT_EQ(PointOnSketchData::liveCount(), before + 1);
  doc.deleteElement(point->getId());
  EXPECT_EQ(PointOnSketchData::liveCount(), before);

  const int32_t allocated = PointOnFaceData::allocationCount();
  // The constructor refuses the null argument, and the memory already obtained for the object must
  // be given back.
  EXPECT_THROW((void)new PointOnFaceData(&doc, nullptr, UV()), InvalidArgumentException);
  EXPECT_EQ(PointOnFaceData::allocationCount(), allocated);
}

TEST_F(CurveModel, PlaneReferencesEvaluateOnDatumsAndSketchPlanesAreReused) {
  GeomRef ref;
  const Owner<Pick> pick = low->getPlaneReference();
  // Zero means that the pick was resolved. The level resolves a pick of its own plane, while the
  // line must refuse the same pick.
  ASSERT_EQ(low->getGeomRefFromPick(pick.get(), &ref), 0);
  EXPECT_NE(line->getGeomRefFromPick(pick.get(), &ref), 0);
  std::unique_ptr<PlaneRef> planeRef(newGeomOnPlaneRef(ref));
  ASSERT_TRUE(planeRef);
  Plane plane;
  EXPECT_EQ(planeRef->evaluatePlane(ControlledConstDocAccess(doc), plane, nullptr), 0);
  // An empty reference gives no plane reference, only null.
  EXPECT_FALSE(newGeomOnPlaneRef(GeomRef()));

  const int32_t elements = doc.getElementCount();
  Owner<SketchPlane> first(newSketchPlane(ControlledDocAccess(doc), planeRef.get(), ElementId()));
  const ElementId chosen = chooseSketchPlane(&doc, 1, ElementId(), first, true, nullptr, nullptr);
  // The document has taken over the new sketch plane, so the Owner is empty and the element count
  // is up by one.
  EXPECT_FALSE(first);
  EXPECT_EQ(doc.getElementCount(), elements + 1);
  Owner<SketchPlane> second(newSketchPlane(ControlledDocAccess(doc), planeRef.get(), ElementId()));
  EXPECT_EQ(chooseSketchPlane(&doc, 1, ElementId(), second, true, nullptr, nullptr), chosen);
  // A sketch plane on the same reference already exists, so its id is returned and the second
  // candidate is left with the caller, whose Owner releases it.
  EXPECT_TRUE(second);

  SketchPlane* outPlane = nullptr;
  Sketch* outSketch = nullptr;
  auto* sp = static_cast<SketchPlane*>(doc.getElement(chosen));
  ASSERT_EQ(getOrCreateSketchPlaneAndSketchForLinesInFamily(&doc, nullptr, 0, sp, ElementId(), ElementId(),
                                                            &outPlane, &outSketch),
            0);
  Sketch* again = nullptr;
  getOrCreateSketchPlaneAndSketchForLinesInFamily(&doc, nullptr, 0, sp, ElementId(), ElementId(), &outPlane, &again);
  // The first call made a sketch on the plane; the second must find that sketch again instead of
  // adding another.
  EXPECT_EQ(again, outSketch);
  EXPECT_EQ(outPlane, sp);
}

TEST_F(CurveModel, LocationsAreValidForTheNodesTheyFit) {
  auto* imported = doc.create<ImportedGeometryElem>();
  const int32_t edge = imported->addNode(std::make_unique<GEdge>(XYZ(0, 0, 0), XYZ(1, 0, 0)));
  const GNode* edgeNode = getGNodeFromGeomRef(imported, GeomRef(imported->getId(), edge), nullptr, nullptr,
                                              nullptr, false, false);
  ASSERT_TRUE(edgeNode);
  const GNode* arcNode =
      getGNodeFromGeomRef(arc, GeomRef(arc->getId(), 0), nullptr, nullptr, nullptr, false, false);
  // Index 0 of a curve element leads to its own curve object, not to a copy. Index 1 leads to
  // nothing and gives null.
  EXPECT_EQ(arcNode, arc->getGeomCurve());
  EXPECT_FALSE(getGNodeFromGeomRef(arc, GeomRef(arc->getId(), 1), nullptr, nullptr, nullptr, false, false));

  // The next two checks each change a single argument of this one, 0.5 to 1.5 and then 2 to 6, and
  // either change alone is enough for a refusal. The 6 is accepted for the arc, so validity
  // depends on the node as well as on the numbers.
  EXPECT_TRUE(PointLocationOnCurve(2, 0.5, 1).isValidLocationOnCurve(imported, edgeNode));
  EXPECT_FALSE(PointLocationOnCurve(2, 1.5, 1).isValidLocationOnCurve(imported, edgeNode));
  EXPECT_FALSE(PointLocationOnCurve(6, 0.5, 1).isValidLocationOnCurve(imported, edgeNode));
  EXPECT_TRUE(PointLocationOnCurve(6, 0.5, 2).isValidLocationOnCurve(arc, arcNode));
  EXPECT_FALSE(PointLocationOnCurve(3, 1.0, 0).isValidLocationOnCurve(arc, arcNode));
}

}  // namespace
