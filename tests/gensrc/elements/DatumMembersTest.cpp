// The members of the datum-plane, level, grid, multi-segment-grid and level-association proxies:
// one table drives every member through each failure the frame reports, and the cases beside it
// check what each member hands back and who owns it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/OutlineProxy.h>
#include <clr/GC.h>
#include <clr/HashSet.h>
#include <clr/List.h>
#include <clr/String.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Site.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ViewProxy.h>
#include <foundation/ExceptionProxy.h>
#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <zarpodb/FaultInjection.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "support/DatumFixture.h"
#include "support/MemberFailures.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ArgumentExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;

using testkit::expectThrow;
using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;
using testkit::utf8;

// The document, its elements and a proxy of each kind that the members take or are called on.
struct Ctx : DatumFixture {
  // The base fixture is complete before this body runs, so its document, grids, levels and planes
  // can be used here. The native chain and cell have to exist before the proxies that wrap them
  // further down.
  Ctx() {
    // The chain holds both fixture grids, so c.grid and c.grid2 belong to one multi-segment grid.
    // Later cases depend on that when they compare a grid of another chain with c.grid.
    chainNative = doc->create<GridChain>();
    chainNative->addGridId(lineGrid->getId());
    chainNative->addGridId(arcGrid->getId());
    // Level0 and the offset 1.5 are the values that the association cases read back before they
    // change anything.
    cellNative = floorPlane->associateWithLevel(level0->getId(), 1.5);

    // A proxy built from a pointer alone borrows its native object, which stays with the document.
    // The ones built with a second argument of true take the object over and free it when they are
    // disposed.
    document = clr::gcnew<DocumentProxy>(doc);
    view = clr::gcnew<ViewProxy>(planA);
    datum = clr::gcnew<DatumPlaneProxy>(lineGrid);
    level = clr::gcnew<LevelProxy>(level0);
    grid = clr::gcnew<GridProxy>(lineGrid);
    grid2 = clr::gcnew<GridProxy>(arcGrid);
    chain = clr::gcnew<MultiSegmentGridProxy>(chainNative);
    cell = clr::gcnew<LevelAssociationDataProxy>(cellNative);
    element = clr::gcnew<ElementProxy>(floorPlane);
    line = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(10, 0, 0)), true);
    arc = clr::gcnew<ArcProxy>(new GArc(XYZ(0, 0, 0), 5.0, 0.0, 1.5), true);
    // The release gives up the unique_ptr's claim at the moment the proxy takes ownership, so the
    // loop has one owner throughout.
    loop = clr::gcnew<CurveLoopProxy>(twoSegmentLoop().release(), true);
    // A copy of the leader the line grid holds at End0 in plan B, handed over to its proxy.
    leader = clr::gcnew<LeaderProxy>(lineGrid->addLeaderForAPI(DatumEnds::End0, planB).relinquish(), true);
    // The cell starts out on level0, so handing it level1's id makes SetAssociatedLevel a real
    // change that a test can see.
    id = clr::gcnew<ElementIdProxy>(level1->getId());
    typeId = clr::gcnew<ElementIdProxy>(gridType->getId());
    planeId = clr::gcnew<ElementIdProxy>(floorPlane->getId());
    ids = clr::gcnew<clr::HashSet<ElementIdProxy>>();
    // Plan B is a different view from the plan A behind c.view, so propagation gets a target other
    // than its source.
    ids->Add(clr::gcnew<ElementIdProxy>(planB->getId()));
  }

  // The second line starts at (10, 0, 0), where the first one ends, so the two form one connected
  // open path. Creating a chain from it is expected to give two grids, one for each line.
  static std::unique_ptr<CurveLoop> twoSegmentLoop() {
    auto loop = std::make_unique<CurveLoop>();
    loop->append(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    loop->append(std::make_unique<GLine>(XYZ(10, 0, 0), XYZ(10, 10, 0)));
    return loop;
  }

  // Both raw pointers are borrowed: the document owns the chain, and the cell goes when the
  // document deletes the floor plane it was made on.
  GridChain* chainNative;
  LevelAssociationCell* cellNative;
  Ref<DocumentProxy> document;
  Ref<ViewProxy> view;
  Ref<DatumPlaneProxy> datum;
  Ref<LevelProxy> level;
  Ref<GridProxy> grid;
  Ref<GridProxy> grid2;
  Ref<MultiSegmentGridProxy> chain;
  Ref<LevelAssociationDataProxy> cell;
  Ref<ElementProxy> element;
  Ref<LineProxy> line;
  Ref<ArcProxy> arc;
  Ref<CurveLoopProxy> loop;
  Ref<LeaderProxy> leader;
  Ref<ElementIdProxy> id;       // level1
  Ref<ElementIdProxy> typeId;   // the grid type
  Ref<ElementIdProxy> planeId;  // the horizontal sketch plane
  Ref<clr::HashSet<ElementIdProxy>> ids;
};

using Member = testkit::MemberRow<Ctx>;
constexpr auto row = testkit::memberRow<Ctx>;

const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";
constexpr auto E0 = DatumEndsProxy::End0;
constexpr auto kModel = DatumExtentTypeProxy::Model;

// What the frame reports for a native error code of these members.
const std::string kOperationFailed = "this operation failed.";

// Fills in what the DatumPlaneProxy rows share. For GetLeader with the native getLeaderForAPI it
// yields the test name DatumPlane_GetLeader, a function ending in DatumPlaneProxy::GetLeader, and
// the native name DatumPlane::getLeaderForAPI.
template <class F, class A>
Member datumMember(std::string member, std::string native, F call, A arguments,
                   std::vector<const char*> names) {
  return row("DatumPlane_" + member, kNs + "DatumPlaneProxy::" + member,
             "gensrc/elements/APIDatumPlaneProxy.cpp", "DatumPlane", "DatumPlane::" + native, call, arguments,
             std::move(names));
}

// The arguments of a member, by value.
#define ARGS(...) [](Ctx& c) { return std::tuple(__VA_ARGS__); }
// An overloaded member, resolved by its arguments.
#define OVERLOADED(f) [](auto&... a) { return f(a...); }

std::vector<Member> members() {
  std::vector<Member> m;
  // ---- DatumPlaneProxy
  using D = DatumPlaneProxy;
  m.push_back(datumMember("ShowBubbleInView", "showBubbleInView", &D::ShowBubbleInView,
                          ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(datumMember("HideBubbleInView", "hideBubbleInView", &D::HideBubbleInView,
                          ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(datumMember("IsBubbleVisibleInView", "getDisplayBubble", &D::IsBubbleVisibleInView,
                          ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(datumMember("HasBubbleInView", "hasBubbleForAPI", &D::HasBubbleInView,
                          ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(datumMember("CanBeVisibleInView", "isVisibleInView", &D::CanBeVisibleInView,
                          ARGS(c.datum, c.view), {"view"}));
  m.push_back(datumMember("GetDatumExtentTypeInView", "getDatumExtentTypeInView",
                          &D::GetDatumExtentTypeInView, ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(
      datumMember("Maximize3DExtents", "maximize3DExtents", &D::Maximize3DExtents, ARGS(c.datum), {}));
  m.push_back(datumMember("SetDatumExtentType", "setDatumExtentType", &D::SetDatumExtentType,
                          ARGS(c.datum, E0, c.view, kModel), {"view"}));
  m.push_back(datumMember("GetCurvesInView", "getCurvesInView", &D::GetCurvesInView,
                          ARGS(c.datum, kModel, c.view), {"view"}));
  m.push_back(datumMember("SetCurveInView", "setCurveInView", &D::SetCurveInView,
                          ARGS(c.datum, kModel, c.view, c.line), {"view", "curve"}));
  m.push_back(datumMember("IsCurveValidInView", "isCurveValidInView", &D::IsCurveValidInView,
                          ARGS(c.datum, kModel, c.view, c.line), {"view", "curve"}));
  m.push_back(datumMember("GetPropagationViews", "getPropagationViews", &D::GetPropagationViews,
                          ARGS(c.datum, c.view), {"view"}));
  m.push_back(datumMember("PropagateToViews", "propagateToViews", &D::PropagateToViews,
                          ARGS(c.datum, c.view, c.ids), {"view", "parallelViews"}));
  m.push_back(datumMember("IsLeaderValid", "isLeaderValidForAPI", &D::IsLeaderValid,
                          ARGS(c.datum, E0, c.view, c.leader), {"view", "leader"}));
  m.push_back(
      datumMember("GetLeader", "getLeaderForAPI", &D::GetLeader, ARGS(c.datum, E0, c.view), {"view"}));
  m.push_back(datumMember("SetLeader", "setLeaderForAPI", &D::SetLeader, ARGS(c.datum, E0, c.view, c.leader),
                          {"view", "pLeader"}));
  m.push_back(
      datumMember("AddLeader", "addLeaderForAPI", &D::AddLeader, ARGS(c.datum, E0, c.view), {"view"}));

  // ---- LevelProxy
  const std::string level = kNs + "LevelProxy::";
  const std::string levelUnit = "gensrc/elements/APILevelProxy.cpp";
  const std::string levelHeader = "gensrc/elements/APILevelProxy.h";
  m.push_back(row("Level_Elevation_get", level + "Elevation::get", levelHeader, "Level",
                  "Level::getRelativeElevation", &LevelProxy::get_Elevation, ARGS(c.level)));
  m.push_back(row("Level_Elevation_set", level + "Elevation::set", levelUnit, "Level",
                  "Level::setRelativeElevation", &LevelProxy::set_Elevation, ARGS(c.level, 4.0)));
  m.push_back(row("Level_ProjectElevation_get", level + "ProjectElevation::get", levelHeader, "Level",
                  "Level::getElevation", &LevelProxy::get_ProjectElevation, ARGS(c.level)));
  m.push_back(row("Level_Create", level + "Create", levelUnit, "", "Level::create", &LevelProxy::Create,
                  ARGS(c.document, 3.0), {"document"}));
  m.push_back(row("Level_GetPlaneReference", level + "GetPlaneReference", levelUnit, "Level",
                  "Level::getPlaneReference", &LevelProxy::GetPlaneReference, ARGS(c.level)));
  m.push_back(row("Level_GetNearestLevelId", level + "GetNearestLevelId", levelUnit, "",
                  "Level::getNearestLevelId", OVERLOADED(LevelProxy::GetNearestLevelId),
                  ARGS(c.document, 3.0), {"document"}));
  // The offset is an out-parameter: the tuple's own double receives it.
  m.push_back(row("Level_GetNearestLevelIdOffset", level + "GetNearestLevelId", levelUnit, "",
                  "Level::getNearestLevelId", OVERLOADED(LevelProxy::GetNearestLevelId),
                  ARGS(c.document, 3.0, 0.0), {"document"}));
  m.push_back(row("Level_FindAssociatedPlanViewId", level + "FindAssociatedPlanViewId", levelUnit, "Level",
                  "Level::findAssociatedPlanViewId", &LevelProxy::FindAssociatedPlanViewId, ARGS(c.level)));

  // ---- GridProxy
  const std::string grid = kNs + "GridProxy::";
  const std::string gridUnit = "gensrc/elements/APIGridProxy.cpp";
  m.push_back(row("Grid_IsCurved_get", grid + "IsCurved::get", "gensrc/elements/APIGridProxy.h", "Grid",
                  "Grid::getIsCurved", &GridProxy::get_IsCurved, ARGS(c.grid)));
  m.push_back(row("Grid_CreateLine", grid + "Create", gridUnit, "", "Grid::create",
                  OVERLOADED(GridProxy::Create), ARGS(c.document, c.line), {"document", "line"}));
  m.push_back(row("Grid_CreateArc", grid + "Create", gridUnit, "", "Grid::create",
                  OVERLOADED(GridProxy::Create), ARGS(c.document, c.arc), {"document", "arc"}));
  m.push_back(row("Grid_SetVerticalExtents", grid + "SetVerticalExtents", gridUnit, "Grid",
                  "Grid::setVerticalExtentsForAPI", &GridProxy::SetVerticalExtents, ARGS(c.grid, 0.0, 9.0)));
  m.push_back(row("Grid_GetExtents", grid + "GetExtents", gridUnit, "Grid", "Grid::getExtentsForAPI",
                  &GridProxy::GetExtents, ARGS(c.grid)));

  // ---- MultiSegmentGridProxy
  using S = MultiSegmentGridProxy;
  const std::string chain = kNs + "MultiSegmentGridProxy::";
  const std::string chainUnit = "gensrc/elements/APIGridChainProxy.cpp";
  m.push_back(row("MultiSegmentGrid_Text_get", chain + "Text::get", chainUnit, "MultiSegmentGrid",
                  "GridChain::getText", &S::get_Text, ARGS(c.chain)));
  m.push_back(row("MultiSegmentGrid_Text_set", chain + "Text::set", chainUnit, "MultiSegmentGrid",
                  "GridChain::setText", &S::set_Text, ARGS(c.chain, clr::str("A")), {"text"}));
  m.push_back(row("MultiSegmentGrid_Create", chain + "Create", chainUnit, "", "GridChain::create", &S::Create,
                  ARGS(c.document, c.typeId, c.loop, c.planeId),
                  {"document", "typeId", "curveLoop", "sketchPlaneId"}));
  m.push_back(row("MultiSegmentGrid_GetMultiSegementGridId", chain + "GetMultiSegementGridId", chainUnit, "",
                  "GridChain::getMultiSegementGridId", &S::GetMultiSegementGridId, ARGS(c.grid), {"grid"}));
  m.push_back(row("MultiSegmentGrid_AreGridsInSameMultiSegmentGrid", chain + "AreGridsInSameMultiSegmentGrid",
                  chainUnit, "", "GridChain::areGridsInSameMultiSegmentGrid",
                  &S::AreGridsInSameMultiSegmentGrid, ARGS(c.grid, c.grid2), {"grid1", "grid2"}));
  m.push_back(row("MultiSegmentGrid_IsValidSketchPlaneId", chain + "IsValidSketchPlaneId", chainUnit, "",
                  "GridChain::isValidSketchPlaneId", &S::IsValidSketchPlaneId, ARGS(c.document, c.id),
                  {"document", "elemId"}));
  m.push_back(row("MultiSegmentGrid_IsValidCurveLoop", chain + "IsValidCurveLoop", chainUnit, "",
                  "GridChain::isValidCurveLoop", &S::IsValidCurveLoop, ARGS(c.loop), {"curveLoop"}));
  m.push_back(row("MultiSegmentGrid_GetGridIds", chain + "GetGridIds", chainUnit, "MultiSegmentGrid",
                  "GridChain::getGridIds", &S::GetGridIds, ARGS(c.chain)));

  // ---- LevelAssociationDataProxy
  using L = LevelAssociationDataProxy;
  const std::string cell = kNs + "LevelAssociationDataProxy::";
  const std::string cellUnit = "gensrc/elements/APILevelAssociationCellProxy.cpp";
  m.push_back(row("LevelAssociationData_GetAssociatedLevel", cell + "GetAssociatedLevel", cellUnit,
                  "LevelAssociationData", "LevelAssociationCell::getAssociatedLevel", &L::GetAssociatedLevel,
                  ARGS(c.cell)));
  m.push_back(row("LevelAssociationData_SetAssociatedLevel", cell + "SetAssociatedLevel", cellUnit,
                  "LevelAssociationData", "LevelAssociationCell::setAssociatedLevel", &L::SetAssociatedLevel,
                  ARGS(c.cell, c.id), {"levelId"}, kOperationFailed));
  m.push_back(row("LevelAssociationData_GetLevelOffset", cell + "GetLevelOffset", cellUnit,
                  "LevelAssociationData", "LevelAssociationCell::getLevelOffset", &L::GetLevelOffset,
                  ARGS(c.cell)));
  m.push_back(row("LevelAssociationData_SetLevelOffset", cell + "SetLevelOffset", cellUnit,
                  "LevelAssociationData", "LevelAssociationCell::setLevelOffset", &L::SetLevelOffset,
                  ARGS(c.cell, 2.0), {}, kOperationFailed));
  m.push_back(row("LevelAssociationData_GetLevelAssociationData", cell + "GetLevelAssociationData", cellUnit,
                  "", "LevelAssociationCell::getLevelAssociationData", &L::GetLevelAssociationData,
                  ARGS(c.element), {"element"}));
  return m;
}

#undef ARGS
#undef OVERLOADED

// The table is built on the first call and not changed afterwards. Failure cases keep pointers to
// its elements, so it must outlive them and must not grow or be rebuilt.
const std::vector<Member>& memberTable() {
  static const std::vector<Member> table = members();
  return table;
}

// ---------------------------------------------------------------------------------------------
// The failure table: each member against each failure that applies to it.

using MemberFailureTest = testkit::MemberFailureTest<Ctx>;

TEST_P(MemberFailureTest, Fails) {
  expectFailure();
}

INSTANTIATE_TEST_SUITE_P(Datums, MemberFailureTest, ::testing::ValuesIn(testkit::failureCases(memberTable())),
                         testkit::CaseName());

TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  testkit::expectEachSucceedsUnarmed(memberTable());
}

// ---------------------------------------------------------------------------------------------
// Behaviour.

class DatumMembersTest : public ::testing::Test {
 protected:
  // Built anew for each test, so a test may dispose proxies or delete elements without affecting
  // the others.
  Ctx c;
};

TEST_F(DatumMembersTest, ElevationIsRelativeAndProjectElevationAddsTheProjectBase) {
  auto level = clr::gcnew<LevelProxy>(c.level1);
  // Level1 stands at 12. While the document has no base point, the relative and the project
  // elevation agree.
  EXPECT_EQ(LevelProxy::get_Elevation(level), 12.0);
  EXPECT_EQ(LevelProxy::get_ProjectElevation(level), 12.0);

  BasePoint* base = c.doc->create<BasePoint>();
  // The base point's height of 5 is added to the project elevation alone: 12 + 5 = 17, while the
  // relative value stays 12.
  base->setPosition(XYZ(0, 0, 5));
  EXPECT_EQ(LevelProxy::get_Elevation(level), 12.0);
  EXPECT_EQ(LevelProxy::get_ProjectElevation(level), 17.0);

  // The setter writes the relative value. The native level then holds 3, and the project elevation
  // becomes 3 + 5 = 8.
  LevelProxy::set_Elevation(level, 3.0);
  EXPECT_EQ(c.level1->relativeElevation(), 3.0);
  EXPECT_EQ(LevelProxy::get_ProjectElevation(level), 8.0);

  // The native refusal of a non-finite elevation comes back with its argument.
  auto e = expectThrow<ArgumentExceptionProxy>(
      [&] { LevelProxy::set_Elevation(level, std::numeric_limits<double>::infinity()); });
  EXPECT_EQ(utf8(e.get_ArgName()), "elevation");
}

TEST_F(DatumMembersTest, CreateBorrowsTheNewLevelFromTheDocument) {
  Ref<LevelProxy> created = LevelProxy::Create(c.document, 7.5);
  ASSERT_TRUE(created);
  // The pointer and the id are taken before the disposal, since the proxy can no longer hand them
  // out afterwards.
  Level* native = created->getNativeObjectAsLevel();
  const ElementId id = native->getId();
  EXPECT_EQ(LevelProxy::get_Elevation(created), 7.5);
  created->Dispose();
  // The document still finds the same object, so disposing the proxy did not delete the level.
  EXPECT_EQ(c.doc->getElement(id), native);
}

TEST_F(DatumMembersTest, NearestLevelIdWritesTheOffset) {
  // The starting value differs from the expected result, so a missing write would be noticed.
  double offset = -1;
  Ref<ElementIdProxy> id = LevelProxy::GetNearestLevelId(c.document, 10.0, offset);
  EXPECT_EQ(ElementIdProxy::get_Value(id), c.level1->getId().asInt64());
  // The offset is signed and measured from the level to the requested height: 10 - 12 = -2, so a
  // height below the level gives a negative offset.
  EXPECT_DOUBLE_EQ(offset, -2.0);
  EXPECT_EQ(ElementIdProxy::get_Value(LevelProxy::GetNearestLevelId(c.document, 1.0)),
            c.level0->getId().asInt64());
}

TEST_F(DatumMembersTest, NearestLevelIdLeavesTheOffsetUntouchedWhenTheCallFails) {
  double offset = -1;
  // A NaN elevation is refused by an exception. The cast to void discards a result that is not
  // produced here.
  EXPECT_THROW((void)LevelProxy::GetNearestLevelId(c.document, std::nan(""), offset), ArgumentExceptionProxy);
  // The caller's variable is written only on success, so it keeps its value when the call throws.
  EXPECT_EQ(offset, -1);
}

TEST_F(DatumMembersTest, PlaneReferenceIsOwnedByItsNewProxy) {
  // Counting live native objects against a baseline shows ownership: one more while the proxy
  // lives, and back to the start once it is disposed.
  const int32_t before = Pick::liveCount();
  Ref<ReferenceProxy> reference = LevelProxy::GetPlaneReference(c.level);
  ASSERT_TRUE(reference);
  EXPECT_EQ(Pick::liveCount(), before + 1);
  reference->Dispose();
  EXPECT_EQ(Pick::liveCount(), before);
}

TEST_F(DatumMembersTest, ExtentsAreACopyOwnedByTheOutlineProxy) {
  GridProxy::SetVerticalExtents(c.grid, 1.0, 9.0);
  Ref<OutlineProxy> extents = GridProxy::GetExtents(c.grid);
  ASSERT_TRUE(extents);
  const Outline* outline = extents->getNativeObjectAsOutline();
  EXPECT_EQ(outline->getMin().v, 1.0);
  EXPECT_EQ(outline->getMax().v, 9.0);
  // Changing the grid after the outline was taken tells a copy from a view of the grid: the new
  // top is 4, but the outline still answers 9.
  GridProxy::SetVerticalExtents(c.grid, 2.0, 4.0);
  EXPECT_EQ(extents->getNativeObjectAsOutline()->getMax().v, 9.0);
  EXPECT_FALSE(GridProxy::get_IsCurved(c.grid));
  EXPECT_TRUE(GridProxy::get_IsCurved(c.grid2));
}

TEST_F(DatumMembersTest, GridCreateBorrowsTheNewGridOfEitherCurve) {
  Ref<GridProxy> fromLine = GridProxy::Create(c.document, c.line);
  Ref<GridProxy> fromArc = GridProxy::Create(c.document, c.arc);
  ASSERT_TRUE(fromLine && fromArc);
  EXPECT_FALSE(GridProxy::get_IsCurved(fromLine));
  EXPECT_TRUE(GridProxy::get_IsCurved(fromArc));
  // The native grid is read after its proxy has been disposed, which relies on the document being
  // the owner.
  Grid* native = fromLine->getNativeObjectAsGrid();
  fromLine->Dispose();
  EXPECT_EQ(c.doc->getElement(native->getId()), native);
}

TEST_F(DatumMembersTest, CurvesInViewComeBackAsMostSpecificProxiesOwningTheirCurves) {
  // Pairs each grid with the check for the proxy class its curve should come back as: a line for
  // the straight grid, an arc for the curved one. The first pair spells out its type so that the
  // second can be a plain braced list.
  for (auto [gridOf, isClass] :
       {std::pair<Grid*, bool (*)(const Ref<CurveProxy>&)>{
            c.lineGrid, [](const Ref<CurveProxy>& p) { return bool(p.as<LineProxy>()); }},
        {c.arcGrid, [](const Ref<CurveProxy>& p) { return bool(p.as<ArcProxy>()); }}}) {
    auto datum = clr::gcnew<DatumPlaneProxy>(gridOf);
    // Taken just before the call, so the one extra node counted below is the returned curve.
    const int32_t before = GNode::liveCount();
    Ref<clr::IList<CurveProxy>> curves = DatumPlaneProxy::GetCurvesInView(datum, kModel, c.view);
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->get_Count(), 1);
    EXPECT_EQ(GNode::liveCount(), before + 1);
    Ref<CurveProxy> curve = curves->get_Item(0);
    EXPECT_TRUE(isClass(curve));
    EXPECT_NE(curve->getNativeObjectAsConstGCurve(), gridOf->getCurve());  // a copy
    // Disposing the list's element frees the copy, even though the list still refers to the proxy.
    curve->Dispose();
    EXPECT_EQ(GNode::liveCount(), before);
  }
}

TEST_F(DatumMembersTest, CurvesInViewOfADatumWithoutCurvesIsEmpty) {
  // A level is a datum plane too, so its proxy can be passed wherever a DatumPlaneProxy is
  // expected.
  Ref<DatumPlaneProxy> level = c.level;
  auto section = clr::gcnew<ViewProxy>(c.section);
  Ref<clr::IList<CurveProxy>> none = DatumPlaneProxy::GetCurvesInView(level, kModel, section);
  // No curves means an empty list and not a null reference, so callers can loop over the result
  // without a check.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->get_Count(), 0);

  // Once it has a curve of its own in the view, that curve comes back, owned by its proxy.
  auto line = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(4, 0, 0)), true);
  DatumPlaneProxy::SetCurveInView(level, DatumExtentTypeProxy::ViewSpecific, section, line);
  Ref<clr::IList<CurveProxy>> one =
      DatumPlaneProxy::GetCurvesInView(level, DatumExtentTypeProxy::ViewSpecific, section);
  ASSERT_EQ(one->get_Count(), 1);
  EXPECT_TRUE(one->get_Item(0).as<LineProxy>());
  // SetDatumExtentType was not called, yet End0 reads as view-specific after the curve was set
  // with that type.
  EXPECT_EQ(DatumPlaneProxy::GetDatumExtentTypeInView(level, E0, section),
            DatumExtentTypeProxy::ViewSpecific);
}

TEST_F(DatumMembersTest, LeadersAreOwnedByTheirOwnProxies) {
  EXPECT_FALSE(DatumPlaneProxy::GetLeader(c.datum, E0, c.view));  // none yet

  // The context's own leader, a copy taken from plan B, is alive already, so the checks are
  // relative to this count.
  const int32_t before = Leader::liveCount();
  Ref<LeaderProxy> added = DatumPlaneProxy::AddLeader(c.datum, E0, c.view);
  ASSERT_TRUE(added);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(added));
  const int32_t withAdded = Leader::liveCount();
  // Only an increase is asked for, because the datum plane keeps a leader of its own besides the
  // one handed to the proxy.
  EXPECT_GT(withAdded, before);

  Ref<LeaderProxy> got = DatumPlaneProxy::GetLeader(c.datum, E0, c.view);
  ASSERT_TRUE(got);
  // Two proxies for the same end hold different native leaders, so GetLeader makes another copy,
  // which is the one extra object counted next.
  EXPECT_NE(got->getNativeObjectAsLeader(), added->getNativeObjectAsLeader());
  EXPECT_EQ(Leader::liveCount(), withAdded + 1);

  // The datum plane's proxy going away frees nothing of the leader's.
  c.datum->Dispose();
  // Dropping the reference and waiting for finalizers lets any deferred cleanup finish before the
  // count is taken again.
  c.datum = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Leader::liveCount(), withAdded + 1);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(added));

  // Its own disposal deletes it at once.
  added->Dispose();
  EXPECT_EQ(Leader::liveCount(), withAdded);
  got->Dispose();
  // With both proxies disposed the count is one below withAdded, not back at before: the leader
  // kept by the datum plane is still there.
  EXPECT_EQ(Leader::liveCount(), withAdded - 1);
}

TEST_F(DatumMembersTest, SetLeaderLendsTheLeader) {
  Ref<LeaderProxy> added = DatumPlaneProxy::AddLeader(c.datum, E0, c.view);
  // Kept so that the check after the call can tell whether the proxy still holds the very same
  // leader.
  Leader* mine = added->getNativeObjectAsLeader();
  mine->setEndPoint(XYZ(-3, 2, 0));
  // The plane takes over the leader's contents, not the object. The proxy can therefore still be
  // passed to IsLeaderValid, and a later GetLeader finds the end point (-3, 2, 0) in a separate
  // leader.
  DatumPlaneProxy::SetLeader(c.datum, E0, c.view, added);
  EXPECT_EQ(added->getNativeObjectAsLeader(), mine);
  EXPECT_TRUE(DatumPlaneProxy::IsLeaderValid(c.datum, E0, c.view, added));
  Ref<LeaderProxy> stored = DatumPlaneProxy::GetLeader(c.datum, E0, c.view);
  EXPECT_EQ(stored->getNativeObjectAsLeader()->getEnd(), XYZ(-3, 2, 0));
}

TEST_F(DatumMembersTest, SetLeaderWithADisposedLeaderFailsInTheLeadersAccessCheck) {
  Ref<LeaderProxy> added = DatumPlaneProxy::AddLeader(c.datum, E0, c.view);
  // Only the leader is disposed. The datum and the view are still valid, so the failure can come
  // from the leader alone.
  added->Dispose();
  FaultInjector::CallRecorder recorder;
  auto e = expectThrow<InvalidObjectExceptionProxy>(
      [&] { DatumPlaneProxy::SetLeader(c.datum, E0, c.view, added); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  // The disposed leader is noticed before the native setter is reached, so the datum plane is not
  // touched.
  EXPECT_EQ(recorder.count("DatumPlane::setLeaderForAPI"), 0);
}

TEST_F(DatumMembersTest, ExtentTypeOutsideItsValuesReachesTheNativeSideUnchanged) {
  FaultInjector::CallRecorder recorder;
  auto e = expectThrow<ArgumentExceptionProxy>([&] {
    // The cast gives a value that matches no enumerator. The proxy does not filter it, and the
    // count of one below shows that the native member was entered.
    DatumPlaneProxy::SetDatumExtentType(c.datum, E0, c.view, static_cast<DatumExtentTypeProxy>(7));
  });
  // Refused by the native library, which saw neither Model nor ViewSpecific.
  EXPECT_EQ(utf8(e.get_ArgName()), "extentMode");
  EXPECT_EQ(utf8(e.get_Message()), "The extent type is neither Model nor ViewSpecific.");
  EXPECT_EQ(recorder.count("DatumPlane::setDatumExtentType"), 1);

  // The extent type is kept for each end separately: End1 becomes view-specific while End0 stays
  // Model, which also shows that the refused call changed nothing.
  DatumPlaneProxy::SetDatumExtentType(c.datum, DatumEndsProxy::End1, c.view,
                                      DatumExtentTypeProxy::ViewSpecific);
  EXPECT_EQ(DatumPlaneProxy::GetDatumExtentTypeInView(c.datum, DatumEndsProxy::End1, c.view),
            DatumExtentTypeProxy::ViewSpecific);
  EXPECT_EQ(DatumPlaneProxy::GetDatumExtentTypeInView(c.datum, E0, c.view), kModel);
}

TEST_F(DatumMembersTest, BubblesFollowShowAndHide) {
  // Having a bubble and showing it are separate: End1 starts with one that is hidden, and the
  // first half of the test turns it on and off again.
  EXPECT_TRUE(DatumPlaneProxy::HasBubbleInView(c.datum, DatumEndsProxy::End1, c.view));
  EXPECT_FALSE(DatumPlaneProxy::IsBubbleVisibleInView(c.datum, DatumEndsProxy::End1, c.view));
  DatumPlaneProxy::ShowBubbleInView(c.datum, DatumEndsProxy::End1, c.view);
  EXPECT_TRUE(DatumPlaneProxy::IsBubbleVisibleInView(c.datum, DatumEndsProxy::End1, c.view));
  DatumPlaneProxy::HideBubbleInView(c.datum, DatumEndsProxy::End1, c.view);
  EXPECT_FALSE(DatumPlaneProxy::IsBubbleVisibleInView(c.datum, DatumEndsProxy::End1, c.view));
  EXPECT_TRUE(DatumPlaneProxy::CanBeVisibleInView(c.datum, c.view));
  // The same datum gets different answers by view: it can be shown in the plan but not in a
  // schedule.
  EXPECT_FALSE(DatumPlaneProxy::CanBeVisibleInView(c.datum, clr::gcnew<ViewProxy>(c.schedule)));
}

TEST_F(DatumMembersTest, PropagationViewsAreASetOfIdsThatPropagateBack) {
  Ref<clr::ISet<ElementIdProxy>> views = DatumPlaneProxy::GetPropagationViews(c.datum, c.view);
  ASSERT_TRUE(views);
  EXPECT_TRUE(views.as<clr::HashSet<ElementIdProxy>>());
  // Plan B and plan C make up the two ids, so the source view is not offered as its own target.
  EXPECT_EQ(views->get_Count(), 2);
  // The id proxy is made on the spot and is still found, so the set compares ids by value and not
  // by reference.
  EXPECT_TRUE(views->Contains(clr::gcnew<ElementIdProxy>(c.planB->getId())));
  EXPECT_TRUE(views->Contains(clr::gcnew<ElementIdProxy>(c.planC->getId())));

  DatumPlaneProxy::ShowBubbleInView(c.datum, DatumEndsProxy::End1, c.view);
  // The set goes back in unchanged. The bubble was shown in the source view alone, so seeing it in
  // plan C below can come only from the propagation.
  DatumPlaneProxy::PropagateToViews(c.datum, c.view, views);
  EXPECT_TRUE(
      DatumPlaneProxy::IsBubbleVisibleInView(c.datum, DatumEndsProxy::End1, clr::gcnew<ViewProxy>(c.planC)));
}

TEST_F(DatumMembersTest, GridIdsComeInAscendingOrder) {
  GridChain* chain = c.doc->create<GridChain>();
  std::vector<int64_t> expected;
  for (Grid* g : {c.arcGrid, c.lineGrid}) expected.push_back(g->getId().asInt64());
  // The line is a local lent to Grid::create, which must not take ownership of it.
  GLine more(XYZ(0, 5, 0), XYZ(10, 5, 0));
  Grid* third = Grid::create(c.doc, &more);
  expected.push_back(third->getId().asInt64());
  // The ids go in as third, arc, line. The expected list is sorted by number, so the answer is
  // judged by id order and not by the order of insertion.
  chain->addGridId(third->getId());
  chain->addGridId(c.arcGrid->getId());
  chain->addGridId(c.lineGrid->getId());
  std::sort(expected.begin(), expected.end());

  Ref<clr::ICollection<ElementIdProxy>> ids =
      MultiSegmentGridProxy::GetGridIds(clr::gcnew<MultiSegmentGridProxy>(chain));
  // The declared type is just a collection. This pins the concrete class to a list, which keeps
  // the order checked below.
  ASSERT_TRUE(ids.as<clr::List<ElementIdProxy>>());
  std::vector<int64_t> got;
  for (const Ref<ElementIdProxy>& id : ids) got.push_back(ElementIdProxy::get_Value(id));
  EXPECT_EQ(got, expected);
}

TEST_F(DatumMembersTest, MultiSegmentGridTextAndCreation) {
  MultiSegmentGridProxy::set_Text(c.chain, clr::str("A1"));
  EXPECT_EQ(utf8(MultiSegmentGridProxy::get_Text(c.chain)), "A1");

  auto floorId = clr::gcnew<ElementIdProxy>(c.floorPlane->getId());
  auto typeId = clr::gcnew<ElementIdProxy>(c.gridType->getId());
  // Two planes of the same document get different answers: the floor plane is accepted and the
  // wall plane is refused.
  EXPECT_TRUE(MultiSegmentGridProxy::IsValidSketchPlaneId(c.document, floorId));
  EXPECT_FALSE(MultiSegmentGridProxy::IsValidSketchPlaneId(c.document,
                                                           clr::gcnew<ElementIdProxy>(c.wallPlane->getId())));
  EXPECT_TRUE(MultiSegmentGridProxy::IsValidCurveLoop(c.loop));
  Ref<ElementIdProxy> created = MultiSegmentGridProxy::Create(c.document, typeId, c.loop, floorId);
  // Create returns an id alone, so the native chain is looked up in the document to inspect its
  // parts.
  auto* chain =
      corebrix::downcast<GridChain*>(c.doc->getElement(ElementId(ElementIdProxy::get_Value(created))));
  ASSERT_NE(chain, nullptr);
  // The loop has two lines, so the chain has two segments. The assertion also protects the
  // indexing of entries 0 and 1 below.
  ASSERT_EQ(chain->segmentIds().size(), 2u);
  auto first = clr::gcnew<GridProxy>(corebrix::downcast<Grid*>(c.doc->getElement(chain->segmentIds()[0])));
  auto second = clr::gcnew<GridProxy>(corebrix::downcast<Grid*>(c.doc->getElement(chain->segmentIds()[1])));
  EXPECT_TRUE(MultiSegmentGridProxy::AreGridsInSameMultiSegmentGrid(first, second));
  // c.grid belongs to the context's own chain, so the answer is false for grids of two different
  // chains, not just for a grid without one.
  EXPECT_FALSE(MultiSegmentGridProxy::AreGridsInSameMultiSegmentGrid(first, c.grid));
  EXPECT_EQ(ElementIdProxy::get_Value(MultiSegmentGridProxy::GetMultiSegementGridId(first)),
            ElementIdProxy::get_Value(created));
}

TEST_F(DatumMembersTest, LevelAssociationWatchesTheCellUntilTheDocumentDeletesIt) {
  Ref<LevelAssociationDataProxy> data = LevelAssociationDataProxy::GetLevelAssociationData(c.element);
  ASSERT_TRUE(data);
  // The same native pointer comes back, so the proxy refers to the floor plane's cell itself and
  // not to a copy.
  EXPECT_EQ(data->getNativeObjectAsLevelAssociationCell(), c.cellNative);
  EXPECT_TRUE(LevelAssociationDataProxy::get_IsValidObject(data));
  EXPECT_EQ(LevelAssociationDataProxy::GetLevelOffset(data), 1.5);
  EXPECT_EQ(ElementIdProxy::get_Value(LevelAssociationDataProxy::GetAssociatedLevel(data)),
            c.level0->getId().asInt64());

  const int32_t cells = LevelAssociationCell::liveCount();
  // Deleting the sketch plane takes its cell with it. The proxy has not been disposed, so what it
  // notices is the loss of its native object.
  ASSERT_TRUE(c.doc->deleteElement(c.floorPlane->getId()));
  EXPECT_EQ(LevelAssociationCell::liveCount(), cells - 1);
  EXPECT_FALSE(LevelAssociationDataProxy::get_IsValidObject(data));
  auto e = expectThrow<InvalidObjectExceptionProxy>(
      [&] { (void)LevelAssociationDataProxy::GetLevelOffset(data); });
  // The exception class is the same as for a disposed proxy. The message tells the two apart: here
  // the native object is gone, while a disposed proxy reports the managed one.
  EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
}

TEST_F(DatumMembersTest, DisposedLevelAssociationReportsTheManagedObject) {
  const int32_t cells = LevelAssociationCell::liveCount();
  // Disposal only ends the proxy's use of the cell, which still belongs to the floor plane.
  c.cell->Dispose();
  EXPECT_EQ(LevelAssociationCell::liveCount(), cells);  // watched, never freed
  EXPECT_FALSE(LevelAssociationDataProxy::get_IsValidObject(c.cell));
  auto e = expectThrow<InvalidObjectExceptionProxy>(
      [&] { LevelAssociationDataProxy::SetLevelOffset(c.cell, 1.0); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  // The arguments are converted before the object is fetched.
  auto n = expectThrow<ArgumentNullExceptionProxy>(
      [&] { LevelAssociationDataProxy::SetAssociatedLevel(c.cell, {}); });
  EXPECT_EQ(utf8(n.get_ArgName()), "levelId");
}

TEST_F(DatumMembersTest, OwnedLevelAssociationStaysValidAndIsFreedByItsDisposal) {
  const int32_t cells = LevelAssociationCell::liveCount();
  // This cell is attached to no element, so the document plays no part in its life. The true makes
  // the proxy its owner, and the count returns to the baseline on disposal.
  auto owned = clr::gcnew<LevelAssociationDataProxy>(new LevelAssociationCell(c.level0->getId(), 2.0), true);
  EXPECT_EQ(LevelAssociationCell::liveCount(), cells + 1);
  EXPECT_TRUE(LevelAssociationDataProxy::get_IsValidObject(owned));
  EXPECT_EQ(LevelAssociationDataProxy::GetLevelOffset(owned), 2.0);
  owned->Dispose();
  EXPECT_EQ(LevelAssociationCell::liveCount(), cells);
  EXPECT_FALSE(LevelAssociationDataProxy::get_IsValidObject(owned));
}

TEST_F(DatumMembersTest, SettersReportANonZeroCodeWithTheirOwnIdentity) {
  // The cell's own codes: an offset that is not finite, an id that names no level.
  auto e = expectThrow<InvalidOperationExceptionProxy>(
      [&] { LevelAssociationDataProxy::SetLevelOffset(c.cell, std::nan("")); });
  EXPECT_EQ(utf8(e.get_Message()), "this operation failed.");
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()),
            "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy::SetLevelOffset");
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "gensrc/elements/APILevelAssociationCellProxy.cpp");
  // The refused offset was not stored: the cell still has the 1.5 it was created with.
  EXPECT_EQ(LevelAssociationDataProxy::GetLevelOffset(c.cell), 1.5);

  // Plan B is an existing element but a view, so the id is a real one and is refused for naming no
  // level.
  auto notALevel = clr::gcnew<ElementIdProxy>(c.planB->getId());
  auto a = expectThrow<InvalidOperationExceptionProxy>(
      [&] { LevelAssociationDataProxy::SetAssociatedLevel(c.cell, notALevel); });
  EXPECT_EQ(utf8(a.get_FunctionId()->get_Function()),
            "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy::SetAssociatedLevel");

  // A zero code returns normally.
  LevelAssociationDataProxy::SetLevelOffset(c.cell, -4.0);
  // Moves the cell from level0 to level1. The last check reads the native cell, so it does not
  // depend on the proxy's own getter.
  LevelAssociationDataProxy::SetAssociatedLevel(c.cell, c.id);
  EXPECT_EQ(LevelAssociationDataProxy::GetLevelOffset(c.cell), -4.0);
  EXPECT_EQ(c.cellNative->getLevelId(), c.level1->getId());
}

TEST_F(DatumMembersTest, LevelAssociationOfAnElementWithoutOneIsNull) {
  // The context associated the floor plane alone, so the wall plane and the grid have nothing to
  // return. The answer is a null reference and not an exception.
  EXPECT_FALSE(LevelAssociationDataProxy::GetLevelAssociationData(clr::gcnew<ElementProxy>(c.wallPlane)));
  EXPECT_FALSE(LevelAssociationDataProxy::GetLevelAssociationData(clr::gcnew<ElementProxy>(c.lineGrid)));
}

}  // namespace
