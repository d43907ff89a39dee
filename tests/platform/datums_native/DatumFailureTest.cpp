/*
 * Two tables of small calls drive these tests, and each row runs against a new DatumModel. The
 * first table holds calls that must be refused, and checks the kind of exception and, for a bad
 * argument, the name it reports. The second pairs a member's name with a call to it; three tests
 * then check that an armed crash or application exception comes out of that call and that an
 * unarmed call consults the name once. The last two tests look at state: a member that fails
 * through the injector must leave the model as it was.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

#include "DatumModel.h"

namespace {

// ---- Refusals: what the database throws for input it will not take

enum class Refusal { InvalidArgument, InvalidOperation, NotFound };

// One refused call and the outcome it must have. The call gets its model as a parameter, so rows
// share no state and can run in any order.
struct RefusalRow {
  // Used unchanged as the suffix of the generated test name, so it must be unique in the table and
  // contain only letters and digits.
  const char* name;
  Refusal refusal;
  // Must equal the reported argument name exactly, including case. It is null for the other two
  // refusals.
  const wchar_t* argument;  // for InvalidArgument
  std::function<void(DatumModel&)> call;
};

class RefusalTest : public ::testing::TestWithParam<RefusalRow> {};

// The type of the exception selects the handler, and the handler compares that with the row. A row
// marked NotFound that throws an InvalidArgumentException therefore fails in the first handler. An
// exception of an unrelated type leaves the test body and is reported by the test framework as a
// failure.
TEST_P(RefusalTest, ThrowsTheApplicationExceptionOfTheRule) {
  // Built outside the try block, so an exception from building the model cannot pass for the
  // refusal under test.
  DatumModel m;
  const RefusalRow& row = GetParam();
  try {
    row.call(m);
    // Reached only when the call returns normally. It records a failure without throwing, so no
    // handler below is entered.
    ADD_FAILURE() << "nothing was thrown";
  } catch (const InvalidArgumentException& e) {
    EXPECT_EQ(row.refusal, Refusal::InvalidArgument);
    // Building a wstring from a null pointer is undefined, so a null argument is turned into an
    // empty string first. This matters when a row of another kind ends up in this handler.
    EXPECT_EQ(e.getArgumentName(), std::wstring(row.argument ? row.argument : L""));
    EXPECT_FALSE(e.getMessage().empty());
  } catch (const InvalidOperationApplicationException& e) {
    EXPECT_EQ(row.refusal, Refusal::InvalidOperation);
    EXPECT_FALSE(e.getMessage().empty());
  } catch (const ObjectNotFoundException& e) {
    EXPECT_EQ(row.refusal, Refusal::NotFound);
    EXPECT_FALSE(e.getMessage().empty());
  }
}

// Pastes the body into a lambda that captures nothing, so a row can use m, its own locals and
// names at namespace scope. The body may hold several statements, but a comma outside parentheses
// would be taken as the start of another macro argument; braces and angle brackets do not protect
// it. Bodies that do not need the model say (void)m to keep the parameter from being reported as
// unused.
#define ARG(name, argument, body)                                         \
  RefusalRow {                                                            \
    name, Refusal::InvalidArgument, argument, [](DatumModel& m) { body; } \
  }
// For calls whose arguments are well formed but do not fit the state or the view, such as a second
// leader at the same end. No argument name is checked for these.
#define OP(name, body)                                                    \
  RefusalRow {                                                            \
    name, Refusal::InvalidOperation, nullptr, [](DatumModel& m) { body; } \
  }
// For ids that match no element in the model's document. Only the type of the exception and a
// non-empty message are checked.
#define NOTFOUND(name, body)                                      \
  RefusalRow {                                                    \
    name, Refusal::NotFound, nullptr, [](DatumModel& m) { body; } \
  }

// At namespace scope, so that the captureless lambdas in both tables can name it.
const auto E0 = DatumEnds::End0;
const auto E1 = DatumEnds::End1;
const auto kModel = DatumExtentType::Model;

// The casts of nullptr choose an overload, since a bare null would fit both the line and the arc
// version of Grid::create. Some inputs sit right on a rule: the sloped line rises from z = 0 to z
// = 1, the full circle sweeps from 0 to two pi, and the upside-down extents put the bottom at 5
// above the top at 1. In LeaderTwice the first call has to succeed, as the second is refused
// because of the leader it added.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusalTest,
    ::testing::Values(
        ARG("LevelCreateNullDocument", L"document", (void)m; Level::create(nullptr, 1.0)),
        ARG("LevelCreateNanElevation", L"elevation", Level::create(&m.doc, NAN)),
        ARG("RelativeElevationInfinite", L"elevation", m.level0->setRelativeElevation(INFINITY)),
        ARG("NearestLevelNullDocument", L"document", (void)m; Level::getNearestLevelId(nullptr, 0.0)),
        ARG("NearestLevelNullOffset", L"offset", Level::getNearestLevelId(&m.doc, 0.0, nullptr)),
        ARG("GridCreateNullDocument", L"document", GLine l(XYZ(), XYZ(1, 0, 0)); (void)m;
            Grid::create(nullptr, &l)),
        ARG("GridCreateNullLine", L"line", Grid::create(&m.doc, static_cast<const GLine*>(nullptr))),
        ARG("GridCreateDegenerateLine", L"line", GLine l(XYZ(1, 1, 0), XYZ(1, 1, 0));
            Grid::create(&m.doc, &l)),
        ARG("GridCreateSlopedLine", L"line", GLine l(XYZ(), XYZ(1, 0, 1)); Grid::create(&m.doc, &l)),
        ARG("GridCreateNullArc", L"arc", Grid::create(&m.doc, static_cast<const GArc*>(nullptr))),
        ARG("GridCreateZeroRadiusArc", L"arc", GArc a(XYZ(), 0.0, 0.0, 1.0); Grid::create(&m.doc, &a)),
        ARG("GridCreateFullCircle", L"arc", GArc a(XYZ(), 1.0, 0.0, 6.283185307179586);
            Grid::create(&m.doc, &a)),
        ARG("VerticalExtentsUpsideDown", L"top", m.lineGrid->setVerticalExtentsForAPI(5.0, 1.0)),
        ARG("VerticalExtentsNanBottom", L"bottom", m.lineGrid->setVerticalExtentsForAPI(NAN, 1.0)),
        ARG("BubbleEndOnFreeEnd", L"newBubbleEnd", m.refPlane->setBubbleEnd(XYZ(0, 5, 0))),
        ARG("FreeEndAlongCutVector", L"newFreeEnd", m.refPlane->setFreeEnd(XYZ(0, 0, 3))),
        ARG("DirectionZero", L"newDir", m.refPlane->setDirection(XYZ())),
        ARG("DirectionAlongCutVector", L"newDir", m.refPlane->setDirection(XYZ(0, 0, -2))),
        ARG("GridChainEmptyText", L"text", m.doc.create<GridChain>()->setText(AString())),
        ARG("GridChainNotAType", L"typeId", auto loop = twoSegmentLoop();
            GridChain::create(&m.doc, m.level0->getId(), loop.get(), m.floorPlane->getId())),
        ARG("GridChainNullLoop", L"curveLoop",
            GridChain::create(&m.doc, m.gridType->getId(), nullptr, m.floorPlane->getId())),
        ARG("GridChainBadLoop", L"curveLoop", CurveLoop loop;
            GridChain::create(&m.doc, m.gridType->getId(), &loop, m.floorPlane->getId())),
        ARG("GridChainVerticalSketchPlane", L"sketchPlaneId", auto loop = twoSegmentLoop();
            GridChain::create(&m.doc, m.gridType->getId(), loop.get(), m.wallPlane->getId())),
        ARG("IsValidCurveLoopNull", L"curveLoop", (void)m; GridChain::isValidCurveLoop(nullptr)),
        ARG("MultiSegmentGridOfNull", L"grid", (void)m; GridChain::getMultiSegementGridId(nullptr)),
        ARG("SameMultiSegmentGridNullSecond", L"grid2",
            GridChain::areGridsInSameMultiSegmentGrid(m.lineGrid, nullptr)),
        ARG("IsValidSketchPlaneNullDocument", L"document",
            GridChain::isValidSketchPlaneId(nullptr, m.floorPlane->getId())),
        ARG("SketchPlaneInvalidPlane", L"plane", SketchPlane::create(&m.doc, Plane(XYZ(), XYZ(0, 0, 2)))),
        ARG("SketchPlaneSkewAxes", L"plane",
            SketchPlane::create(&m.doc, Plane(XYZ(), XYZ(0, 0, 1), XYZ(0, 0, 1)))),
        ARG("SketchPlaneNullReference", L"planarFaceReference",
            SketchPlane::create(&m.doc, static_cast<const Pick*>(nullptr))),
        ARG("SketchPlaneReferenceToAView", L"planarFaceReference", Pick p(m.planA->getId(), 0);
            SketchPlane::create(&m.doc, &p)),
        NOTFOUND("SketchPlaneReferenceToNothing", Pick p(ElementId(4242), 0);
                 SketchPlane::create(&m.doc, &p)),
        ARG("SketchPlaneNotADatum", L"datumId", SketchPlane::create(&m.doc, m.planA->getId())),
        ARG("SketchPlaneOnCurvedGrid", L"datumId", SketchPlane::create(&m.doc, m.arcGrid->getId())),
        NOTFOUND("SketchPlaneOnMissingDatum", SketchPlane::create(&m.doc, ElementId(4242))),
        ARG("ViewNull", L"view", m.lineGrid->getDisplayBubble(E0, nullptr)),
        ARG("ViewOfAnotherDocument", L"view", ADocument other; DBViewPlan* v = other.create<DBViewPlan>();
            m.lineGrid->showBubbleInView(E0, v)),
        ARG("VisibilityNullView", L"view", m.lineGrid->isVisibleInView(nullptr)),
        ARG("EndOutOfRange", L"datumEnd",
            m.lineGrid->showBubbleInView(static_cast<DatumEnds::Enum>(5), m.planA)),
        ARG("ExtentTypeOutOfRange", L"extentMode",
            m.lineGrid->setDatumExtentType(E0, m.planA, static_cast<DatumExtentType::Enum>(7))),
        ARG("CurvesExtentTypeOutOfRange", L"extentMode",
            m.lineGrid->getCurvesInView(static_cast<DatumExtentType::Enum>(-1), m.planA)),
        OP("DatumInSchedule", m.lineGrid->getDatumExtentTypeInView(E0, m.schedule)),
        OP("LevelInPlanView", m.level0->showBubbleInView(E0, m.planA)),
        OP("RefPlaneFreeEndBubble", m.refPlane->showBubbleInView(E1, m.planA)),
        ARG("SetNullCurve", L"curve", m.lineGrid->setCurveInView(kModel, m.planA, nullptr)),
        ARG("SetArcOnLineGrid", L"curve", GArc a(XYZ(), 1.0, 0.0, 1.0);
            m.lineGrid->setCurveInView(kModel, m.planA, &a)),
        ARG("IsCurveValidNull", L"curve", m.lineGrid->isCurveValidInView(kModel, m.planA, nullptr)),
        ARG("PropagateToAnotherKindOfView", L"parallelViews", crs_impl::Set<ElementId> s;
            s.insert(m.section->getId()); m.lineGrid->propagateToViews(m.planA, s)),
        ARG("PropagateToItself", L"parallelViews", crs_impl::Set<ElementId> s; s.insert(m.planA->getId());
            m.lineGrid->propagateToViews(m.planA, s)),
        OP("LeaderTwice", m.lineGrid->addLeaderForAPI(E0, m.planA); m.lineGrid->addLeaderForAPI(E0, m.planA)),
        OP("LeaderWithoutBubble", m.refPlane->addLeaderForAPI(E1, m.planA)),
        OP("LeaderWithoutExtents", m.level0->addLeaderForAPI(E0, m.section)),
        ARG("SetNullLeader", L"pLeader", m.lineGrid->setLeaderForAPI(E0, m.planA, nullptr)),
        ARG("SetLeaderElsewhere", L"pLeader", Leader l(XYZ(3, 3, 0), XYZ(4, 4, 0), XYZ(5, 4, 0));
            m.lineGrid->setLeaderForAPI(E0, m.planA, &l)),
        ARG("IsLeaderValidNull", L"leader", m.lineGrid->isLeaderValidForAPI(E0, m.planA, nullptr)),
        ARG("LeaderEndNan", L"xyz", (void)m; Leader l; l.setEndPoint(XYZ(NAN, 0, 0))),
        ARG("LeaderElbowInfinite", L"xyz", (void)m; Leader l; l.setElbowPoint(XYZ(0, INFINITY, 0))),
        ARG("AssociationOfNull", L"element", (void)m;
            LevelAssociationCell::getLevelAssociationData(nullptr))),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Fault injection: every member consults the injector under its own name

struct FaultRow {
  // The key under which the member asks the injector. Overloads share a key, so it can occur in
  // more than one row.
  const char* member;
  // Has to reach the named member exactly once. Setup inside the body may call other members, but
  // another call that consults the same name would upset the count.
  std::function<void(DatumModel&)> call;
};

class FaultInjectionTest : public ::testing::TestWithParam<FaultRow> {
 protected:
  // As part of the fixture it exists before the test body starts and is destroyed after the body's
  // local model.
  FaultInjector::Guard guard;
};

// Shows that the fault is raised from inside the member and is used up by it: once the crash has
// been thrown, the name is no longer armed.
TEST_P(FaultInjectionTest, ArmedMemberThrowsOnEntry) {
  DatumModel m;
  // Armed after the model is built, so that members used while building it cannot set off the
  // fault early.
  FaultInjector::armNativeCrash(GetParam().member, "injected");
  EXPECT_THROW(GetParam().call(m), NativeCrash);
  EXPECT_FALSE(FaultInjector::isArmed(GetParam().member));
}

TEST_P(FaultInjectionTest, UnarmedMemberConsultsItsNameOnce) {
  DatumModel m;
  // Started after the model is built, so calls made while building it are not counted.
  FaultInjector::CallRecorder recorder;
  GetParam().call(m);
  // A count of 0 means the name in the row is not the one the member uses. A count of 2 would
  // come, for example, from an overload that forwards to another one consulting the same name.
  EXPECT_EQ(recorder.count(GetParam().member), 1);
}

// Checks that the member lets the exception through without wrapping it or changing its text. The
// handler takes the base class, so the concrete type is left open.
TEST_P(FaultInjectionTest, ApplicationExceptionPassesUnchanged) {
  DatumModel m;
  FaultInjector::armApplicationException(GetParam().member, L"refused by test");
  try {
    GetParam().call(m);
    ADD_FAILURE() << "nothing was thrown";
  } catch (const ApplicationException& e) {
    EXPECT_EQ(e.getMessage(), L"refused by test");
  }
}

// Follows the same comma rule as the macros above. The string must be spelled as the member spells
// it for the injector, as with getMultiSegementGridId; a corrected spelling here alone would break
// the row.
#define FAULT(member, body)             \
  FaultRow {                            \
    member, [](DatumModel& m) { body; } \
  }

// The bodies also run with nothing armed, and that test catches no exceptions, so the arguments
// must be acceptable ones. That is why propagateToViews gets planB here, while the refusal table
// passes planA itself or a section. Overloads have a row each under the shared name: two for
// Grid::create, two for Level::getNearestLevelId and three for SketchPlane::create. A new member
// needs a row of its own, as nothing here finds members by itself.
INSTANTIATE_TEST_SUITE_P(
    Members, FaultInjectionTest,
    ::testing::Values(
        FAULT("DatumPlane::showBubbleInView", m.lineGrid->showBubbleInView(E0, m.planA)),
        FAULT("DatumPlane::hideBubbleInView", m.lineGrid->hideBubbleInView(E0, m.planA)),
        FAULT("DatumPlane::getDisplayBubble", m.lineGrid->getDisplayBubble(E0, m.planA)),
        FAULT("DatumPlane::hasBubbleForAPI", m.lineGrid->hasBubbleForAPI(E0, m.planA)),
        FAULT("DatumPlane::isVisibleInView", m.lineGrid->isVisibleInView(m.planA)),
        FAULT("DatumPlane::getDatumExtentTypeInView", m.lineGrid->getDatumExtentTypeInView(E0, m.planA)),
        FAULT("DatumPlane::maximize3DExtents", m.lineGrid->maximize3DExtents()),
        FAULT("DatumPlane::setDatumExtentType", m.lineGrid->setDatumExtentType(E0, m.planA, kModel)),
        FAULT("DatumPlane::getCurvesInView", m.lineGrid->getCurvesInView(kModel, m.planA)),
        FAULT("DatumPlane::setCurveInView", GLine l(XYZ(), XYZ(2, 0, 0));
              m.lineGrid->setCurveInView(DatumExtentType::ViewSpecific, m.planA, &l)),
        FAULT("DatumPlane::isCurveValidInView", GLine l(XYZ(), XYZ(2, 0, 0));
              m.lineGrid->isCurveValidInView(kModel, m.planA, &l)),
        FAULT("DatumPlane::getPropagationViews", m.lineGrid->getPropagationViews(m.planA)),
        FAULT("DatumPlane::propagateToViews", crs_impl::Set<ElementId> s; s.insert(m.planB->getId());
              m.lineGrid->propagateToViews(m.planA, s)),
        FAULT("DatumPlane::isLeaderValidForAPI", Leader l; m.lineGrid->isLeaderValidForAPI(E0, m.planA, &l)),
        FAULT("DatumPlane::getLeaderForAPI", m.lineGrid->getLeaderForAPI(E0, m.planA)),
        FAULT("DatumPlane::setLeaderForAPI", Leader l(XYZ(), XYZ(1, 1, 0), XYZ(2, 1, 0));
              m.lineGrid->setLeaderForAPI(E0, m.planA, &l)),
        FAULT("DatumPlane::addLeaderForAPI", m.lineGrid->addLeaderForAPI(E0, m.planA)),
        FAULT("Level::getRelativeElevation", m.level1->getRelativeElevation()),
        FAULT("Level::setRelativeElevation", m.level1->setRelativeElevation(2.0)),
        FAULT("Level::getElevation", m.level1->getElevation()),
        FAULT("Level::create", Level::create(&m.doc, 3.0)),
        FAULT("Level::getNearestLevelId", Level::getNearestLevelId(&m.doc, 3.0)),
        FAULT("Level::getNearestLevelId", double offset; Level::getNearestLevelId(&m.doc, 3.0, &offset)),
        FAULT("Level::getPlaneReference", m.level1->getPlaneReference()),
        FAULT("Level::findAssociatedPlanViewId", m.level0->findAssociatedPlanViewId()),
        FAULT("Grid::getIsCurved", m.lineGrid->getIsCurved()),
        FAULT("Grid::create", GLine l(XYZ(), XYZ(1, 0, 0)); Grid::create(&m.doc, &l)),
        FAULT("Grid::create", GArc a(XYZ(), 1.0, 0.0, 1.0); Grid::create(&m.doc, &a)),
        FAULT("Grid::setVerticalExtentsForAPI", m.lineGrid->setVerticalExtentsForAPI(0.0, 1.0)),
        FAULT("Grid::getExtentsForAPI", m.lineGrid->getExtentsForAPI()),
        FAULT("GridChain::getText", m.doc.create<GridChain>()->getText()),
        FAULT("GridChain::setText", m.doc.create<GridChain>()->setText(AString("B"))),
        FAULT("GridChain::create", auto loop = twoSegmentLoop();
              GridChain::create(&m.doc, m.gridType->getId(), loop.get(), m.floorPlane->getId())),
        FAULT("GridChain::getMultiSegementGridId", GridChain::getMultiSegementGridId(m.lineGrid)),
        FAULT("GridChain::areGridsInSameMultiSegmentGrid",
              GridChain::areGridsInSameMultiSegmentGrid(m.lineGrid, m.arcGrid)),
        FAULT("GridChain::isValidSketchPlaneId",
              GridChain::isValidSketchPlaneId(&m.doc, m.floorPlane->getId())),
        FAULT("GridChain::isValidCurveLoop", auto loop = twoSegmentLoop();
              GridChain::isValidCurveLoop(loop.get())),
        FAULT("GridChain::getGridIds", m.doc.create<GridChain>()->getGridIds()),
        FAULT("LevelAssociationCell::getAssociatedLevel",
              m.floorPlane->associateWithLevel(m.level0->getId(), 0.0)->getAssociatedLevel()),
        FAULT(
            "LevelAssociationCell::setAssociatedLevel",
            m.floorPlane->associateWithLevel(m.level0->getId(), 0.0)->setAssociatedLevel(m.level1->getId())),
        FAULT("LevelAssociationCell::getLevelOffset",
              m.floorPlane->associateWithLevel(m.level0->getId(), 0.0)->getLevelOffset()),
        FAULT("LevelAssociationCell::setLevelOffset",
              m.floorPlane->associateWithLevel(m.level0->getId(), 0.0)->setLevelOffset(1.0)),
        FAULT("LevelAssociationCell::getLevelAssociationData",
              LevelAssociationCell::getLevelAssociationData(m.floorPlane)),
        FAULT("Leader::getEndPoint", Leader l; l.getEndPoint()),
        FAULT("Leader::setEndPoint", Leader l; l.setEndPoint(XYZ(1, 0, 0))),
        FAULT("Leader::getElbowPoint", Leader l; l.getElbowPoint()),
        FAULT("Leader::setElbowPoint", Leader l; l.setElbowPoint(XYZ(1, 0, 0))),
        FAULT("Leader::getAnchorPoint", Leader l; l.getAnchorPoint()),
        FAULT("Leader::getLeaderShape", Leader l; l.getLeaderShape()),
        FAULT("RefPlane::getBubbleEnd", m.refPlane->getBubbleEnd()),
        FAULT("RefPlane::setBubbleEnd", m.refPlane->setBubbleEnd(XYZ(1, 0, 0))),
        FAULT("RefPlane::getFreeEnd", m.refPlane->getFreeEnd()),
        FAULT("RefPlane::setFreeEnd", m.refPlane->setFreeEnd(XYZ(0, 7, 0))),
        FAULT("RefPlane::getNormal", m.refPlane->getNormal()),
        FAULT("RefPlane::getDirection", m.refPlane->getDirection()),
        FAULT("RefPlane::setDirection", m.refPlane->setDirection(XYZ(1, 0, 0))),
        FAULT("RefPlane::getPlaneForAPI", m.refPlane->getPlaneForAPI()),
        FAULT("RefPlane::getReference", m.refPlane->getReference()),
        FAULT("RefPlane::flip", m.refPlane->flip()),
        FAULT("SketchPlane::getIsSuitableForModelElements", m.floorPlane->getIsSuitableForModelElements()),
        FAULT("SketchPlane::create", SketchPlane::create(&m.doc, Plane())),
        FAULT("SketchPlane::create", Owner<Pick> p = m.refPlane->getReference();
              SketchPlane::create(&m.doc, p.get())),
        FAULT("SketchPlane::create", SketchPlane::create(&m.doc, m.level0->getId())),
        FAULT("SketchPlane::getPlane", m.floorPlane->getPlane()),
        FAULT("SketchPlane::getPlaneReference", m.floorPlane->getPlaneReference()),
        FAULT("Sketch::getSketchPlane",
              m.doc.create<Sketch>(m.floorPlane->getId(), ElementId())->getSketchPlane()),
        FAULT("Sketch::getSketchOwnerId", m.doc.create<Sketch>()->getSketchOwnerId()),
        FAULT("Sketch::getAllElements", m.doc.create<Sketch>()->getAllElements())),
    [](const auto& info) {
      // Test names may not contain colons, so only letters and digits are kept: Grid::create
      // becomes Gridcreate.
      std::string name;
      // The cast to unsigned char is needed because isalnum is undefined for negative values,
      // which a plain char can have.
      for (const char* c = info.param.member; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      // The zero-based row index keeps overloads apart, as in Gridcreate_26 and Gridcreate_27.
      // Inserting a row therefore renames the tests after it, which matters to filters that spell
      // out full names.
      return name + "_" + std::to_string(info.index);
    });

// Members returning an Err hand back an armed code and change nothing.
TEST(FaultInjectionErrTest, ArmedErrorIsReturnedAndTheCellIsUnchanged) {
  FaultInjector::Guard guard;
  DatumModel m;
  // Starts at level0 with an offset of 1.0, the values that the failed setters below must leave in
  // place.
  LevelAssociationCell* cell = m.floorPlane->associateWithLevel(m.level0->getId(), 1.0);
  FaultInjector::armError("LevelAssociationCell::setAssociatedLevel", 42);
  // The level passed is a different one from the current, so a setter that wrote first and failed
  // afterwards would show in the next check.
  EXPECT_EQ(cell->setAssociatedLevel(m.level1->getId()), 42);
  EXPECT_EQ(cell->getAssociatedLevel(), m.level0->getId());
  // A negative code comes back unchanged too, so callers should compare with 0 and not test for a
  // positive value.
  FaultInjector::armError("LevelAssociationCell::setLevelOffset", -7);
  EXPECT_EQ(cell->setLevelOffset(3.0), -7);
  EXPECT_EQ(cell->getLevelOffset(), 1.0);
  // The same call now succeeds without disarming anything by hand: an armed error serves one call.
  // It also shows that the -7 did not come from the value 3.0.
  EXPECT_EQ(cell->setLevelOffset(3.0), 0);
  EXPECT_EQ(cell->getLevelOffset(), 3.0);
}

// A member armed to throw fails before it changes anything.
TEST(FaultInjectionErrTest, ThrowingOnEntryLeavesStateAlone) {
  FaultInjector::Guard guard;
  DatumModel m;
  // Taken after the model is complete, so the comparison covers the failed create alone.
  const int32_t elements = m.doc.getElementCount();
  FaultInjector::armNativeCrash("Level::create", "injected");
  EXPECT_THROW(Level::create(&m.doc, 1.0), NativeCrash);
  // An equal count means that no half-made level was left behind in the document.
  EXPECT_EQ(m.doc.getElementCount(), elements);
  FaultInjector::armNativeCrash("Level::setRelativeElevation", "injected");
  EXPECT_THROW(m.level1->setRelativeElevation(1.0), NativeCrash);
  // 12.0 is the elevation the model gives level1. Had the setter written before consulting the
  // injector, this would read 1.0.
  EXPECT_EQ(m.level1->getRelativeElevation(), 12.0);
}

}  // namespace
