/*
 * Checks levels, grids, reference planes, sketch planes, sketches and level association cells as
 * elements of a small document. The fixture builds a new model for each test, so edits to a view,
 * curve or level do not leak into the next one. Within a test the order counts, since later
 * expectations build on the state left by earlier calls. Two table-driven suites judge curves and
 * curve loops by validity alone. Ownership is checked by comparing live-object counts before,
 * inside and after a scope, and by links that turn null once their target is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <basekit/Referenceable.h>

#include "DatumModel.h"

namespace {

// Keeps the set's own iteration order, so tests that index the result or compare it with a fixed
// list also check that order.
std::vector<ElementId> ids(const crs_impl::Set<ElementId>& set) {
  std::vector<ElementId> out;
  for (const ElementId& id : set) out.push_back(id);
  return out;
}

// The reference points into the caller's array. Where a test passes the result of getCurvesInView
// directly, that temporary lives until the end of the full expression, so the end point has to be
// read in the same statement.
const GLine& onlyLine(const OwnerArr<GCurve>& curves) {
  EXPECT_EQ(curves.size(), 1);
  EXPECT_EQ(curves[0]->getCurveKind(), GCurveKind::Line);
  return static_cast<const GLine&>(*curves[0].get());
}

class DatumStateTest : public ::testing::Test {
 protected:
  DatumModel m;
};

// ---- Levels

TEST_F(DatumStateTest, ProjectElevationAddsTheDocumentsProjectBasePoint) {
  // There is no base point in the document yet, so both elevations are the 12.0 the level was
  // created with.
  EXPECT_EQ(m.level1->getRelativeElevation(), 12.0);
  EXPECT_EQ(m.level1->getElevation(), 12.0);

  // The shared point is a decoy and must be passed over: using its height of 99 would give 111,
  // while the unshared point at 10 gives 12 + 10 = 22.
  BasePoint* survey = m.doc.create<BasePoint>();
  survey->setShared(true);
  survey->setPosition(XYZ(0, 0, 99));
  BasePoint* base = m.doc.create<BasePoint>();
  base->setPosition(XYZ(1, 2, 10));
  EXPECT_EQ(m.level1->getRelativeElevation(), 12.0);
  EXPECT_EQ(m.level1->getElevation(), 22.0);

  // The setter takes the elevation without the base point. The project elevation is worked out
  // again from it: -4 + 10 = 6.
  m.level1->setRelativeElevation(-4.0);
  EXPECT_EQ(m.level1->getRelativeElevation(), -4.0);
  EXPECT_EQ(m.level1->getElevation(), 6.0);
}

TEST_F(DatumStateTest, NewLevelsAreNumberedAndFindThePlanViewOfTheirName) {
  // Numbering starts at 1 in order of creation, so level0 gets the name that planA already carries
  // and the two match.
  EXPECT_EQ(m.level0->getName(), AString("Level 1"));
  EXPECT_EQ(m.level1->getName(), AString("Level 2"));
  EXPECT_EQ(m.level0->findAssociatedPlanViewId(), m.planA->getId());
  // No plan is called "Level 2" yet, and a default ElementId means that none was found.
  EXPECT_EQ(m.level1->findAssociatedPlanViewId(), ElementId());
  // The level itself is not touched here, so the lookup has to search the document's present views
  // at each call.
  DBViewPlan* second = m.doc.create<DBViewPlan>(AString("Level 2"));
  EXPECT_EQ(m.level1->findAssociatedPlanViewId(), second->getId());
  // A section of that name is no plan view.
  m.doc.deleteElement(second->getId());
  // The plan of this name had to be deleted first. It would still match and hide whether the
  // section is passed over.
  m.doc.create<DBViewSection>(AString("Level 2"));
  EXPECT_EQ(m.level1->findAssociatedPlanViewId(), ElementId());
}

TEST_F(DatumStateTest, NearestLevelComparesProjectElevationsAndReportsTheOffset) {
  BasePoint* base = m.doc.create<BasePoint>();
  base->setPosition(XYZ(0, 0, 100));
  double offset = -1;
  // With the base point at 100 the levels lie at 100 and 112. The height 109 is 9 from the first
  // and 3 from the second, and the offset is the height minus the level: 109 - 112 = -3.
  EXPECT_EQ(Level::getNearestLevelId(&m.doc, 109.0, &offset), m.level1->getId());
  EXPECT_DOUBLE_EQ(offset, -3.0);
  // The offset pointer may be left out. Here 101 is 1 above level0; the 106 tried next is 6 from
  // both levels.
  EXPECT_EQ(Level::getNearestLevelId(&m.doc, 101.0), m.level0->getId());
  // Equally near: the lower id.
  EXPECT_EQ(Level::getNearestLevelId(&m.doc, 106.0), m.level0->getId());

  ADocument empty;
  // Starting from -1 shows that the call writes 0 itself when there is no level to find, and does
  // not just leave the variable alone.
  offset = -1;
  EXPECT_EQ(Level::getNearestLevelId(&empty, 5.0, &offset), ElementId());
  EXPECT_EQ(offset, 0.0);
}

TEST_F(DatumStateTest, PlaneReferencesNameTheElementAndAreEmptyOutsideADocument) {
  // The counter is shared by the whole class, so the test compares against a starting value
  // instead of expecting fixed totals.
  const int32_t before = Pick::liveCount();
  {
    Owner<Pick> pick = m.level1->getPlaneReference();
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->getElementId(), m.level1->getId());
    EXPECT_EQ(pick->getKind(), DatumPickKind::Plane);
    Owner<Pick> ref = m.refPlane->getReference();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->getElementId(), m.refPlane->getId());
    // This pick is a temporary that dies at the end of the statement, so the count that follows
    // sees just pick and ref.
    EXPECT_EQ(m.floorPlane->getPlaneReference()->getElementId(), m.floorPlane->getId());
    EXPECT_EQ(Pick::liveCount(), before + 2);
  }
  EXPECT_EQ(Pick::liveCount(), before);
  // An element built on the stack belongs to no document and has no id to refer to, so an empty
  // owner comes back.
  Level loose(3.0);
  EXPECT_FALSE(loose.getPlaneReference());
  RefPlane looseRef;
  EXPECT_FALSE(looseRef.getReference());
  SketchPlane loosePlane;
  EXPECT_FALSE(loosePlane.getPlaneReference());
}

// ---- Bubbles, extents and visibility per view

TEST_F(DatumStateTest, BubblesAreKeptPerViewAndEnd) {
  // The defaults are a bubble at End0 and none at End1. Both are then reversed in planA, so that
  // planB and the section can show that they still have the defaults.
  EXPECT_TRUE(m.lineGrid->getDisplayBubble(DatumEnds::End0, m.planA));
  EXPECT_FALSE(m.lineGrid->getDisplayBubble(DatumEnds::End1, m.planA));
  m.lineGrid->showBubbleInView(DatumEnds::End1, m.planA);
  m.lineGrid->hideBubbleInView(DatumEnds::End0, m.planA);
  EXPECT_FALSE(m.lineGrid->getDisplayBubble(DatumEnds::End0, m.planA));
  EXPECT_TRUE(m.lineGrid->getDisplayBubble(DatumEnds::End1, m.planA));
  EXPECT_TRUE(m.lineGrid->getDisplayBubble(DatumEnds::End0, m.planB));
  EXPECT_FALSE(m.lineGrid->getDisplayBubble(DatumEnds::End1, m.planB));
  EXPECT_TRUE(m.lineGrid->getDisplayBubble(DatumEnds::End0, m.section));

  // A reference plane has its bubble at the bubble end only.
  EXPECT_TRUE(m.refPlane->hasBubbleForAPI(DatumEnds::End0, m.planA));
  EXPECT_FALSE(m.refPlane->hasBubbleForAPI(DatumEnds::End1, m.planA));
  EXPECT_FALSE(m.refPlane->getDisplayBubble(DatumEnds::End1, m.planA));
  // Having a bubble is a different question from showing it: End1 of a grid can carry one even
  // though it starts hidden.
  EXPECT_TRUE(m.lineGrid->hasBubbleForAPI(DatumEnds::End1, m.planA));
}

TEST_F(DatumStateTest, VisibilityDependsOnTheKindOfViewAndDatum) {
  EXPECT_TRUE(m.lineGrid->isVisibleInView(m.planA));
  EXPECT_TRUE(m.lineGrid->isVisibleInView(m.section));
  EXPECT_FALSE(m.lineGrid->isVisibleInView(m.schedule));
  // A level and a line grid differ in the same plan: the grid shows there, but the level shows in
  // the section only.
  EXPECT_FALSE(m.level0->isVisibleInView(m.planA));
  EXPECT_TRUE(m.level0->isVisibleInView(m.section));
  EXPECT_FALSE(m.refPlane->isVisibleInView(m.doc.create<DBViewDrafting>(AString("Sheet"))));
}

TEST_F(DatumStateTest, ExtentTypesArePerViewAndEnd) {
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End0, m.planA), DatumExtentType::Model);
  // One end in one view is changed. The reads below cover that end, the other end of the same view
  // and the same end in another view.
  m.lineGrid->setDatumExtentType(DatumEnds::End1, m.planA, DatumExtentType::ViewSpecific);
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End1, m.planA), DatumExtentType::ViewSpecific);
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End0, m.planA), DatumExtentType::Model);
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End1, m.planB), DatumExtentType::Model);
}

// ---- Curves in views

TEST_F(DatumStateTest, CurvesInViewsAreCopiesTheCallerOwns) {
  const int32_t before = GNode::liveCount();
  {
    OwnerArr<GCurve> curves = m.lineGrid->getCurvesInView(DatumExtentType::Model, m.planA);
    // The array must hold a copy and not the grid's own curve, since the array deletes its curves
    // when it goes out of scope.
    EXPECT_NE(curves[0].get(), m.lineGrid->getCurve());
    EXPECT_EQ(onlyLine(curves).getEnd(), XYZ(10, 0, 0));
    // One node more than before: the array owns a single copy, and reading getCurve() creates
    // none.
    EXPECT_EQ(GNode::liveCount(), before + 1);
  }
  EXPECT_EQ(GNode::liveCount(), before);
  // A level has no 3D curve until one is set.
  EXPECT_EQ(m.level0->getCurvesInView(DatumExtentType::Model, m.section).size(), 0);
  GLine levelLine(XYZ(0, 0, 0), XYZ(0, 20, 0));
  m.level0->setCurveInView(DatumExtentType::Model, m.section, &levelLine);
  // The line was stored as the model curve but is read as the view-specific one. A view without a
  // curve of its own falls back to the model curve.
  EXPECT_EQ(onlyLine(m.level0->getCurvesInView(DatumExtentType::ViewSpecific, m.section)).getEnd(),
            XYZ(0, 20, 0));
}

TEST_F(DatumStateTest, ViewSpecificCurveStaysInItsViewAndModelCurveMovesEveryView) {
  GLine shorter(XYZ(1, 0, 0), XYZ(8, 0, 0));
  // Besides storing the curve for planA, this call turns both ends of the grid in planA to
  // view-specific extents, as the extent checks below show.
  m.lineGrid->setCurveInView(DatumExtentType::ViewSpecific, m.planA, &shorter);
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::ViewSpecific, m.planA)).getStart(),
            XYZ(1, 0, 0));
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::Model, m.planA)).getStart(), XYZ(0, 0, 0));
  // planB has no curve of its own, so asking for the view-specific one yields the untouched model
  // curve.
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::ViewSpecific, m.planB)).getStart(),
            XYZ(0, 0, 0));
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End0, m.planA), DatumExtentType::ViewSpecific);
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End1, m.planA), DatumExtentType::ViewSpecific);

  GLine longer(XYZ(-5, 0, 0), XYZ(15, 0, 0));
  // The view passed with a model curve does not limit it: set through planB, it replaces the
  // grid's own curve and is read back in planC. planA keeps its shorter line, because its own
  // curve goes before the model's.
  m.lineGrid->setCurveInView(DatumExtentType::Model, m.planB, &longer);
  EXPECT_EQ(static_cast<const GLine*>(m.lineGrid->getCurve())->getStart(), XYZ(-5, 0, 0));
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::Model, m.planC)).getStart(), XYZ(-5, 0, 0));
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::ViewSpecific, m.planA)).getStart(),
            XYZ(1, 0, 0));
}

// One case of the validity table. The curve comes from a factory because test parameters are
// copied, which a unique_ptr would not allow; each run therefore builds and owns a new curve.
struct CurveRow {
  const char* name;
  bool refPlane;  // check against the reference plane, else against the line grid
  std::function<std::unique_ptr<GCurve>()> make;
  bool valid;
};

class CurveValidityTest : public ::testing::TestWithParam<CurveRow> {};

TEST_P(CurveValidityTest, JudgesTheCurveForTheDatum) {
  DatumModel m;
  const CurveRow& row = GetParam();
  std::unique_ptr<GCurve> curve = row.make();
  // RefPlane* and Grid* have no common type of their own, so one branch is cast to the base class
  // for the conditional to compile.
  DatumPlane* datum = row.refPlane ? static_cast<DatumPlane*>(m.refPlane) : m.lineGrid;
  EXPECT_EQ(datum->isCurveValidInView(DatumExtentType::ViewSpecific, m.planA, curve.get()), row.valid);
}

// The first line lies at z = 1 and passes, so a grid line may sit at another height, but one
// rising from 0 to 1 fails. A line of zero length, a NaN coordinate, an arc offered to a straight
// grid and an ellipse fail too. The reference plane accepts even a vertical line. The last
// argument names each test after its row, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValidityTest,
    ::testing::Values(CurveRow{"HorizontalLine", false,
                               [] { return std::make_unique<GLine>(XYZ(0, 0, 1), XYZ(3, 0, 1)); }, true},
                      CurveRow{"SlopedLine", false,
                               [] { return std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(3, 0, 1)); }, false},
                      CurveRow{"PointLine", false,
                               [] { return std::make_unique<GLine>(XYZ(1, 1, 0), XYZ(1, 1, 0)); }, false},
                      CurveRow{"NanLine", false,
                               [] { return std::make_unique<GLine>(XYZ(NAN, 0, 0), XYZ(1, 0, 0)); }, false},
                      CurveRow{"ArcForALineGrid", false,
                               [] { return std::make_unique<GArc>(XYZ(), 2.0, 0.0, 1.0); }, false},
                      CurveRow{"Ellipse", false,
                               [] { return std::make_unique<GEllipse>(XYZ(), 2.0, 1.0, 0.0, 1.0); }, false},
                      CurveRow{"VerticalLineForRefPlane", true,
                               [] { return std::make_unique<GLine>(XYZ(), XYZ(0, 0, 4)); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Propagation

TEST_F(DatumStateTest, PropagationViewsAreTheOtherViewsOfTheSameClass) {
  // The view asked about is left out of its own list. The extra parentheses around the vector keep
  // the comma in its braces from splitting the macro's arguments.
  EXPECT_EQ(ids(m.lineGrid->getPropagationViews(m.planA)),
            (std::vector<ElementId>{m.planB->getId(), m.planC->getId()}));
  // The model has a single section, so there is no other view of that class to offer.
  EXPECT_TRUE(ids(m.lineGrid->getPropagationViews(m.section)).empty());
}

TEST_F(DatumStateTest, PropagationCopiesTheDisplayOfTheViewToTheGivenViews) {
  GLine shorter(XYZ(1, 0, 0), XYZ(8, 0, 0));
  // The curve is set before the leader is added, because a new leader starts at the end of the
  // curve shown in the view. That puts the anchor at (1,0,0) and not at the model curve's (0,0,0).
  m.lineGrid->setCurveInView(DatumExtentType::ViewSpecific, m.planA, &shorter);
  m.lineGrid->showBubbleInView(DatumEnds::End1, m.planA);
  m.lineGrid->addLeaderForAPI(DatumEnds::End0, m.planA);

  crs_impl::Set<ElementId> targets;
  targets.insert(m.planB->getId());
  // Bubbles, extent types, the view's curve and leaders are carried over together. planC is not
  // among the targets and keeps its defaults.
  m.lineGrid->propagateToViews(m.planA, targets);

  EXPECT_TRUE(m.lineGrid->getDisplayBubble(DatumEnds::End1, m.planB));
  EXPECT_EQ(m.lineGrid->getDatumExtentTypeInView(DatumEnds::End0, m.planB), DatumExtentType::ViewSpecific);
  EXPECT_EQ(onlyLine(m.lineGrid->getCurvesInView(DatumExtentType::ViewSpecific, m.planB)).getStart(),
            XYZ(1, 0, 0));
  Owner<Leader> copied = m.lineGrid->getLeaderForAPI(DatumEnds::End0, m.planB);
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->getAnchor(), XYZ(1, 0, 0));
  EXPECT_FALSE(m.lineGrid->getDisplayBubble(DatumEnds::End1, m.planC));
  EXPECT_FALSE(m.lineGrid->getLeaderForAPI(DatumEnds::End0, m.planC));
}

// ---- Leaders

TEST_F(DatumStateTest, LeadersAreAddedFromTheEndOfTheCurveAndHandedOutAsCopies) {
  const int32_t before = Leader::liveCount();
  EXPECT_FALSE(m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planA));
  {
    Owner<Leader> added = m.lineGrid->addLeaderForAPI(DatumEnds::End1, m.planA);
    ASSERT_TRUE(added);
    // End1 of the line grid is at (10,0,0), and the new leader is anchored there.
    EXPECT_EQ(added->getAnchorPoint(), XYZ(10, 0, 0));
    EXPECT_EQ(added->getLeaderShape(), LeaderShape::Kinked);
    EXPECT_EQ(Leader::liveCount(), before + 2);  // the datum's and the caller's

    Owner<Leader> first = m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planA);
    Owner<Leader> second = m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planA);
    EXPECT_NE(first.get(), second.get());
    // Changing a copy that was handed out must not reach the stored leader. The copy in added is
    // left alone and serves as the record of the stored end point.
    first->setEndPoint(XYZ(20, 20, 0));
    EXPECT_EQ(m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planA)->getEndPoint(), added->getEndPoint());

    EXPECT_TRUE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End1, m.planA, first.get()));
    // The datum copies the leader it is given, so first still belongs to this scope and is deleted
    // with it.
    m.lineGrid->setLeaderForAPI(DatumEnds::End1, m.planA, first.get());
    EXPECT_EQ(m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planA)->getEndPoint(), XYZ(20, 20, 0));
    EXPECT_FALSE(m.lineGrid->getLeaderForAPI(DatumEnds::End1, m.planB));
  }
  // The copies held in the scope are gone, and the one leader left is the grid's. Storing the
  // changed leader replaced the old one and did not add a second.
  EXPECT_EQ(Leader::liveCount(), before + 1);
}

TEST_F(DatumStateTest, ALeaderIsValidWhenItStartsAtTheEndOfTheDatum) {
  Leader atEnd(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 1, 0));
  Leader elsewhere(XYZ(5, 0, 0), XYZ(6, 1, 0), XYZ(7, 1, 0));
  // The end point falls back onto the anchor, which makes the leader invalid although it starts at
  // the right place.
  Leader collapsed(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(0, 0, 0));
  EXPECT_TRUE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End0, m.planA, &atEnd));
  EXPECT_FALSE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End1, m.planA, &atEnd));
  EXPECT_FALSE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End0, m.planA, &elsewhere));
  EXPECT_FALSE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End0, m.planA, &collapsed));
  // End1 of the reference plane is its free end at (0,5,0). It carries no bubble, and the leader
  // starts at the origin.
  EXPECT_FALSE(m.refPlane->isLeaderValidForAPI(DatumEnds::End1, m.planA, &atEnd));
  // With view-specific extents, the view's curve decides.
  GLine shorter(XYZ(1, 0, 0), XYZ(8, 0, 0));
  m.lineGrid->setCurveInView(DatumExtentType::ViewSpecific, m.planA, &shorter);
  // In planA End0 now lies at (1,0,0), so a leader from the origin no longer fits. planB still
  // goes by the model curve, which starts at the origin.
  EXPECT_FALSE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End0, m.planA, &atEnd));
  EXPECT_TRUE(m.lineGrid->isLeaderValidForAPI(DatumEnds::End0, m.planB, &atEnd));
}

TEST(LeaderTest, PointsAndShapeReadBackAsStored) {
  Leader leader(XYZ(1, 2, 3), XYZ(4, 5, 6), XYZ(7, 8, 9), LeaderShape::Arc);
  EXPECT_EQ(leader.getAnchorPoint(), XYZ(1, 2, 3));
  EXPECT_EQ(leader.getElbowPoint(), XYZ(4, 5, 6));
  EXPECT_EQ(leader.getEndPoint(), XYZ(7, 8, 9));
  EXPECT_EQ(leader.getLeaderShape(), LeaderShape::Arc);
  leader.setElbowPoint(XYZ(0, 1, 0));
  leader.setEndPoint(XYZ(0, 2, 0));
  EXPECT_EQ(leader.getElbowPoint(), XYZ(0, 1, 0));
  EXPECT_EQ(leader.getEndPoint(), XYZ(0, 2, 0));
  // The shape is kept as the number given, so 7 has to come back as 7 and not be replaced by a
  // default.
  leader.setLeaderShape(static_cast<LeaderShape::Enum>(7));
  EXPECT_EQ(static_cast<int32_t>(leader.getLeaderShape()), 7);
}

// ---- Grids

TEST_F(DatumStateTest, GridsKeepACopyOfTheirCurveAndReportCurvature) {
  GLine line(XYZ(0, 0, 0), XYZ(3, 4, 0));
  Grid* grid = Grid::create(&m.doc, &line);
  // The line is a local variable while the grid stays in the document, so the grid has to keep a
  // copy of it.
  EXPECT_NE(grid->getCurve(), &line);
  EXPECT_EQ(static_cast<const GLine*>(grid->getCurve())->getEnd(), XYZ(3, 4, 0));
  EXPECT_FALSE(grid->getIsCurved());
  EXPECT_TRUE(m.arcGrid->getIsCurved());
  EXPECT_EQ(m.doc.getElement(grid->getId()), grid);
}

TEST_F(DatumStateTest, ExtentsRunAlongTheCurveAndBetweenTheVerticalExtents) {
  // Extents are a flat outline: u runs along the curve from 0 to its length, v from the bottom to
  // the top elevation. The 10 long line gives (0,-2) to (10,40).
  m.lineGrid->setVerticalExtentsForAPI(-2.0, 40.0);
  Outline line = m.lineGrid->getExtentsForAPI();
  EXPECT_EQ(line.getMin(), UV(0, -2));
  EXPECT_EQ(line.getMax(), UV(10, 40));
  Outline arc = m.arcGrid->getExtentsForAPI();
  // For an arc u is the arc length and not the chord: radius 5 times 1.5 radians is 7.5.
  EXPECT_DOUBLE_EQ(arc.getMax().u, 7.5);
  Owner<Outline> copy = line.copy();
  EXPECT_EQ(copy->getMax(), UV(10, 40));
}

TEST_F(DatumStateTest, MaximizingGrowsAGridOverEveryLevel) {
  m.lineGrid->setVerticalExtentsForAPI(2.0, 5.0);
  BasePoint* base = m.doc.create<BasePoint>();
  // The base point lowers the levels from 0 and 12 to -1 and 11. The grid's range of 2 to 5 has to
  // grow at both ends to reach them, which shows that project elevations are used.
  base->setPosition(XYZ(0, 0, -1));
  m.lineGrid->maximize3DExtents();
  EXPECT_EQ(m.lineGrid->getExtentsForAPI().getMin().v, -1.0);
  EXPECT_EQ(m.lineGrid->getExtentsForAPI().getMax().v, 11.0);
  // It only grows.
  m.lineGrid->setVerticalExtentsForAPI(-50.0, 50.0);
  // The range from -50 to 50 already covers -1 to 11, so this call must leave it as it is.
  m.lineGrid->maximize3DExtents();
  EXPECT_EQ(m.lineGrid->getExtentsForAPI().getMin().v, -50.0);
}

// ---- Multi-segment grids

TEST_F(DatumStateTest, AMultiSegmentGridMakesOneGridPerCurve) {
  std::unique_ptr<CurveLoop> loop = twoSegmentLoop();
  // Creation returns an id, so the chain has to be looked up in the document. The loop is passed
  // as a plain pointer and stays owned by the test.
  const ElementId chainId = GridChain::create(&m.doc, m.gridType->getId(), loop.get(), m.floorPlane->getId());
  auto* chain = static_cast<GridChain*>(m.doc.getElement(chainId));
  ASSERT_NE(chain, nullptr);
  // The static_cast above checks nothing at run time, so the class is confirmed before the chain
  // is used. ASSERT ends the test here if it is wrong.
  ASSERT_TRUE(chain->isKindOf(GridChain::s_GetARunTimeClass()));
  std::vector<ElementId> grids = ids(chain->getGridIds());
  ASSERT_EQ(grids.size(), 2u);
  // Ids rise in the order of the segments, so grids[1] is the second line, the one ending at
  // (10,10,0).
  EXPECT_LT(grids[0], grids[1]);
  auto* first = static_cast<Grid*>(m.doc.getElement(grids[0]));
  auto* second = static_cast<Grid*>(m.doc.getElement(grids[1]));
  EXPECT_EQ(static_cast<const GLine*>(second->getCurve())->getEnd(), XYZ(10, 10, 0));

  EXPECT_EQ(GridChain::getMultiSegementGridId(first), chainId);
  // A grid created by itself belongs to no chain and gives the empty id.
  EXPECT_EQ(GridChain::getMultiSegementGridId(m.lineGrid), ElementId());
  EXPECT_TRUE(GridChain::areGridsInSameMultiSegmentGrid(first, second));
  EXPECT_FALSE(GridChain::areGridsInSameMultiSegmentGrid(first, m.lineGrid));
  // Both grids give the empty chain id, yet that does not count as sharing a chain. Comparing the
  // two ids alone would answer true here.
  EXPECT_FALSE(GridChain::areGridsInSameMultiSegmentGrid(m.lineGrid, m.arcGrid));

  chain->setText(AString("A"));
  EXPECT_EQ(chain->getText(), AString("A"));
  // Deleting a grid from the document also takes it out of the chain's list, while the chain and
  // its other grid stay.
  m.doc.deleteElement(grids[0]);
  EXPECT_EQ(ids(chain->getGridIds()), std::vector<ElementId>{grids[1]});
}

TEST_F(DatumStateTest, OnlyHorizontalSketchPlanesCarryMultiSegmentGrids) {
  EXPECT_TRUE(GridChain::isValidSketchPlaneId(&m.doc, m.floorPlane->getId()));
  EXPECT_FALSE(GridChain::isValidSketchPlaneId(&m.doc, m.wallPlane->getId()));
  // A level is horizontal too, but the id has to belong to a sketch plane. An id that matches no
  // element gives false in the same way.
  EXPECT_FALSE(GridChain::isValidSketchPlaneId(&m.doc, m.level0->getId()));
  EXPECT_FALSE(GridChain::isValidSketchPlaneId(&m.doc, ElementId(12345)));
}

// One case of the loop table, with a factory for the same reason as in CurveRow.
struct LoopRow {
  const char* name;
  std::function<std::unique_ptr<CurveLoop>()> make;
  bool valid;
};

class GridLoopTest : public ::testing::TestWithParam<LoopRow> {};

TEST_P(GridLoopTest, IsValidCurveLoop) {
  std::unique_ptr<CurveLoop> loop = GetParam().make();
  EXPECT_EQ(GridChain::isValidCurveLoop(loop.get()), GetParam().valid);
}

// Appends the curves in the order given, which decides the joints that the validity check looks
// at. Ownership moves into the loop.
std::unique_ptr<CurveLoop> loopOf(std::vector<std::unique_ptr<GCurve>> curves) {
  auto loop = std::make_unique<CurveLoop>();
  for (auto& c : curves) loop->append(std::move(c));
  return loop;
}

// Lets the table list curves as plain new expressions. A braced list of unique_ptr would not
// compile, because its elements can only be copied out. The fold runs from left to right and so
// keeps the order of the curves.
template <class... C>
std::unique_ptr<CurveLoop> loopOf(C... curves) {
  std::vector<std::unique_ptr<GCurve>> v;
  (v.push_back(std::unique_ptr<GCurve>(curves)), ...);
  // The vector fits both overloads equally well, and a non-template function then wins, so this
  // reaches the function above and does not recurse.
  return loopOf(std::move(v));
}

// Taken together, the rows accept an open, joined, level chain of two lines, or of an arc and a
// line. An empty loop, or one with a single curve, is refused.
INSTANTIATE_TEST_SUITE_P(
    Loops, GridLoopTest,
    ::testing::Values(
        LoopRow{"OpenChain", [] { return twoSegmentLoop(3.0); }, true},
        LoopRow{"DegenerateSegment",
                [] {
                  // The second line starts and ends at (1,0,0). It joins the first without a gap,
                  // so its zero length is what fails.
                  return loopOf(new GLine(XYZ(0, 0, 0), XYZ(1, 0, 0)), new GLine(XYZ(1, 0, 0), XYZ(1, 0, 0)));
                },
                false},
        LoopRow{"SingleLine", [] { return loopOf(new GLine(XYZ(0, 0, 0), XYZ(1, 0, 0))); }, false},
        LoopRow{"Broken",
                [] {
                  // The first line ends at x = 1 and the next starts at x = 2.
                  return loopOf(new GLine(XYZ(0, 0, 0), XYZ(1, 0, 0)), new GLine(XYZ(2, 0, 0), XYZ(3, 0, 0)));
                },
                false},
        LoopRow{"Closed",
                [] {
                  // The third line returns to the origin, where the first one began, and that
                  // closes the chain.
                  return loopOf(new GLine(XYZ(0, 0, 0), XYZ(1, 0, 0)), new GLine(XYZ(1, 0, 0), XYZ(0, 1, 0)),
                                new GLine(XYZ(0, 1, 0), XYZ(0, 0, 0)));
                },
                false},
        LoopRow{"Sloped",
                [] {
                  // The first line climbs from z = 0 to z = 1 and the second goes on level from
                  // there. The joint is sound, which leaves the slope as the reason.
                  return loopOf(new GLine(XYZ(0, 0, 0), XYZ(1, 0, 1)), new GLine(XYZ(1, 0, 1), XYZ(2, 0, 1)));
                },
                false},
        LoopRow{"ArcAndLine",
                [] {
                  // A quarter turn of radius 1 ends at (0,1,0) only up to rounding, because the
                  // computed cosine is not exactly zero. The joint passes, so the comparison has
                  // to allow a small tolerance.
                  return loopOf(new GArc(XYZ(0, 0, 0), 1.0, 0.0, 1.5707963267948966),
                                new GLine(XYZ(0, 1, 0), XYZ(-3, 1, 0)));
                },
                true},
        LoopRow{"WithEllipse",
                [] {
                  return loopOf(new GLine(XYZ(-1, 0, 0), XYZ(1, 0, 0)),
                                new GEllipse(XYZ(0, 0, 0), 1.0, 2.0, 0.0, 1.0));
                },
                false},
        LoopRow{"Empty", [] { return std::make_unique<CurveLoop>(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reference planes

TEST_F(DatumStateTest, ReferencePlaneGeometryFollowsItsEndsAndCutVector) {
  // The direction is the unit vector from the bubble end to the free end. The normals expected
  // here equal the direction crossed with (0,0,1): (0,1,0) gives (1,0,0), and later (1,0,0) gives
  // (0,-1,0).
  EXPECT_EQ(m.refPlane->getDirection(), XYZ(0, 1, 0));
  EXPECT_EQ(m.refPlane->getNormal(), XYZ(1, 0, 0));
  // The vector given is reduced to its direction. The bubble end stays put and the free end swings
  // round it at the old length of 5, so the 3 has no effect.
  m.refPlane->setDirection(XYZ(3, 0, 0));
  EXPECT_EQ(m.refPlane->getBubbleEnd(), XYZ(0, 0, 0));
  EXPECT_EQ(m.refPlane->getFreeEnd(), XYZ(5, 0, 0));  // the length is kept
  EXPECT_EQ(m.refPlane->getNormal(), XYZ(0, -1, 0));
  m.refPlane->flip();
  EXPECT_EQ(m.refPlane->getNormal(), XYZ(0, 1, 0));
  // Each setter moves one end. Only after both calls does the line run from (1,0,0) to (1,2,0),
  // with the direction (0,1,0).
  m.refPlane->setBubbleEnd(XYZ(1, 0, 0));
  m.refPlane->setFreeEnd(XYZ(1, 2, 0));
  EXPECT_EQ(m.refPlane->getDirection(), XYZ(0, 1, 0));

  Owner<Plane> plane = m.refPlane->getPlaneForAPI();
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->getOrigin(), XYZ(1, 0, 0));
  EXPECT_EQ(plane->getXVec(), XYZ(0, 1, 0));
  // Compared with the element's own normal and not with fixed numbers, because the earlier flip
  // also counts towards the side it faces.
  EXPECT_EQ(plane->getNormal(), m.refPlane->getNormal());
  EXPECT_TRUE(plane->isValid());
}

// ---- Sketch planes and sketches

TEST_F(DatumStateTest, SketchPlanesAreMadeOnPlanesDatumsAndReferences) {
  SketchPlane* onLevel = SketchPlane::create(&m.doc, m.level1->getId());
  // The plane takes its height from the level. With no base point in this document, that is 12.
  EXPECT_EQ(onLevel->getPlane()->getOrigin(), XYZ(0, 0, 12));
  EXPECT_EQ(onLevel->getPlane()->getNormal(), XYZ(0, 0, 1));

  SketchPlane* onGrid = SketchPlane::create(&m.doc, m.lineGrid->getId());
  // The grid runs along x, and (1,0,0) crossed with (0,0,1) gives (0,-1,0), so the sketch plane
  // stands upright along the grid.
  EXPECT_EQ(onGrid->getPlane()->getNormal(), XYZ(0, -1, 0));

  Owner<Pick> ref = m.refPlane->getReference();
  // The pick leads back to the element it names, and the new plane takes over that element's
  // plane. The same call works with a pick from a sketch plane.
  SketchPlane* onRef = SketchPlane::create(&m.doc, ref.get());
  EXPECT_EQ(onRef->getPlane()->getNormal(), m.refPlane->getNormal());
  Owner<Pick> sketchRef = m.wallPlane->getPlaneReference();
  EXPECT_EQ(SketchPlane::create(&m.doc, sketchRef.get())->getPlane()->getNormal(), XYZ(0, 1, 0));

  // Each call hands out a new copy.
  Owner<Plane> a = onLevel->getPlane();
  Owner<Plane> b = onLevel->getPlane();
  EXPECT_NE(a.get(), b.get());
  // plane() refers to the stored plane itself, while getPlane() returns a separate object that the
  // caller owns.
  EXPECT_NE(a.get(), &onLevel->plane());
}

TEST_F(DatumStateTest, SuitabilityForModelElementsIsStored) {
  EXPECT_TRUE(m.floorPlane->getIsSuitableForModelElements());
  m.floorPlane->setIsSuitableForModelElements(false);
  EXPECT_FALSE(m.floorPlane->getIsSuitableForModelElements());
}

TEST_F(DatumStateTest, ASketchResolvesItsPlaneAndElementsInTheDocument) {
  Sketch* sketch = m.doc.create<Sketch>(m.floorPlane->getId(), m.level0->getId());
  EXPECT_EQ(sketch->getSketchPlane(), m.floorPlane);
  EXPECT_EQ(sketch->getSketchOwnerId(), m.level0->getId());
  EXPECT_EQ(sketch->getAllElements().size(), 0);

  sketch->addElementId(m.lineGrid->getId());
  sketch->addElementId(m.arcGrid->getId());
  sketch->addElementId(m.refPlane->getId());
  // The middle one of the three is deleted, so the result also shows that the remaining elements
  // keep their order.
  m.doc.deleteElement(m.arcGrid->getId());
  Arr<ElementId> elements = sketch->getAllElements();
  ASSERT_EQ(elements.size(), 2);
  EXPECT_EQ(elements[0], m.lineGrid->getId());
  EXPECT_EQ(elements[1], m.refPlane->getId());

  m.doc.deleteElement(m.floorPlane->getId());
  // The sketch holds the plane's id and looks it up when asked, so a deleted plane gives null and
  // not a stale pointer.
  EXPECT_EQ(sketch->getSketchPlane(), nullptr);
  Sketch* planeless = m.doc.create<Sketch>();
  EXPECT_EQ(planeless->getSketchPlane(), nullptr);
  // An id of an element that is not a sketch plane gives none either.
  planeless->setSketchPlaneId(m.level0->getId());
  EXPECT_EQ(planeless->getSketchPlane(), nullptr);
}

// ---- Level associations

TEST_F(DatumStateTest, ASketchPlaneOnALevelIsAssociatedWithIt) {
  SketchPlane* onLevel = SketchPlane::create(&m.doc, m.level1->getId());
  // The association was made by create() itself, because the plane was built from a level id. The
  // offset is 0 since the plane lies on the level.
  LevelAssociationCell* cell = LevelAssociationCell::getLevelAssociationData(onLevel);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getOwner(), onLevel);
  EXPECT_EQ(cell->getAssociatedLevel(), m.level1->getId());
  EXPECT_EQ(cell->getLevelOffset(), 0.0);
  // This plane was made from bare geometry, so it has no cell. An element with no association
  // gives null and not an empty cell.
  EXPECT_EQ(LevelAssociationCell::getLevelAssociationData(m.floorPlane), nullptr);
  EXPECT_EQ(LevelAssociationCell::getLevelAssociationData(m.lineGrid), nullptr);
}

TEST_F(DatumStateTest, CellSettersReturnErrorCodesAndKeepTheirStateOnFailure) {
  LevelAssociationCell* cell = m.floorPlane->associateWithLevel(m.level0->getId(), 1.5);
  EXPECT_EQ(cell->setAssociatedLevel(m.level1->getId()), 0);
  EXPECT_EQ(cell->getAssociatedLevel(), m.level1->getId());
  // The grid exists but is no level, and the next id matches no element. Both give the same code,
  // and the earlier level stays in place.
  EXPECT_EQ(cell->setAssociatedLevel(m.lineGrid->getId()), LevelAssociationCell::kErrNotALevel);
  EXPECT_EQ(cell->setAssociatedLevel(ElementId(98765)), LevelAssociationCell::kErrNotALevel);
  EXPECT_EQ(cell->getAssociatedLevel(), m.level1->getId());

  EXPECT_EQ(cell->setLevelOffset(-2.0), 0);
  EXPECT_EQ(cell->getLevelOffset(), -2.0);
  // An offset has to be finite. Infinity and NaN are refused before anything is stored, so -2.0
  // remains.
  EXPECT_EQ(cell->setLevelOffset(INFINITY), LevelAssociationCell::kErrBadOffset);
  EXPECT_EQ(cell->setLevelOffset(NAN), LevelAssociationCell::kErrBadOffset);
  EXPECT_EQ(cell->getLevelOffset(), -2.0);

  // Copying takes over the values but not the owner. Without an owner there is no document to look
  // up a level in, so even a valid level id is refused.
  LevelAssociationCell standalone(*cell);
  EXPECT_EQ(standalone.getOwner(), nullptr);
  EXPECT_EQ(standalone.getLevelOffset(), -2.0);
  EXPECT_EQ(standalone.setAssociatedLevel(m.level0->getId()), LevelAssociationCell::kErrNoDocument);
}

TEST_F(DatumStateTest, DeletingTheElementOrDroppingTheCellDestroysIt) {
  const int32_t before = LevelAssociationCell::liveCount();
  LevelAssociationCell* cell = m.floorPlane->associateWithLevel(m.level0->getId(), 0.0);
  // The link turns null when the cell is destroyed. The plain cell pointer cannot tell and must
  // not be used after the drop below.
  ProxyLink watch(cell->asReferenceableClass());
  EXPECT_EQ(LevelAssociationCell::liveCount(), before + 1);
  EXPECT_TRUE(m.floorPlane->dropLevelAssociation());
  EXPECT_EQ(watch.ptr(), nullptr);
  // The return value says whether there was a cell to drop, so a second call gives false.
  EXPECT_FALSE(m.floorPlane->dropLevelAssociation());
  EXPECT_EQ(LevelAssociationCell::getLevelAssociationData(m.floorPlane), nullptr);

  Sketch* sketch = m.doc.create<Sketch>();
  ProxyLink watchSketchCell(sketch->associateWithLevel(m.level1->getId(), 2.0)->asReferenceableClass());
  ProxyLink watchSketch(sketch->asReferenceableClass());
  // Again one above the start: the floor plane's cell is gone and the sketch's has taken its place
  // in the count.
  EXPECT_EQ(LevelAssociationCell::liveCount(), before + 1);
  // The cell belongs to its element, so deleting the sketch from the document destroys both, and
  // both links turn null.
  m.doc.deleteElement(sketch->getId());
  EXPECT_EQ(watchSketch.ptr(), nullptr);
  EXPECT_EQ(watchSketchCell.ptr(), nullptr);
  EXPECT_EQ(LevelAssociationCell::liveCount(), before);
}

TEST_F(DatumStateTest, AssociatingAgainReplacesTheCell) {
  LevelAssociationCell* first = m.floorPlane->associateWithLevel(m.level0->getId(), 0.0);
  ProxyLink watch(first->asReferenceableClass());
  LevelAssociationCell* second = m.floorPlane->associateWithLevel(m.level1->getId(), 1.0);
  // The link is asked instead of comparing first with second, because a new cell could be placed
  // at the address of the old one.
  EXPECT_EQ(watch.ptr(), nullptr);
  EXPECT_EQ(LevelAssociationCell::getLevelAssociationData(m.floorPlane), second);
}

}  // namespace
