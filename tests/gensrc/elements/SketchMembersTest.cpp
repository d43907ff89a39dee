// The members of the sketch edit scope, boundary validation, face splitter and calculation-point
// proxies: one table drives every member through each failure the frame reports; the cases beside
// it check what the members lend, hand back and leave alone, and how forms and calculation
// locations cross to the managed side.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/ExceptionProxy.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <zarpodb/FaultInjection.h>

#include "gensrc/elements/APIBlendElemProxy.h"
#include "gensrc/elements/APIBoundaryValidationProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"
#include "gensrc/elements/APIFamilyGeomCombinationProxy.h"
#include "gensrc/elements/APIGenSweepProxy.h"
#include "gensrc/elements/APIInsertableObjProxy.h"
#include "gensrc/elements/APIProjectInfoProxy.h"
#include "gensrc/elements/APIRevolutionElemProxy.h"
#include "gensrc/elements/APIRoomCalculationPointProxy.h"
#include "gensrc/elements/APISketchEditScopeProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISweepElemProxy.h"
#include "gensrc/elements/APISweptBlendElemProxy.h"
#include "runtime/InternalAPITypeMap.h"
#include "support/DatumFixture.h"
#include "support/MemberFailures.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;

using testkit::expectThrow;
using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;
using testkit::utf8;

// Builds a closed loop in the plane at height z, with one corner on the z axis and four lines that
// each start where the one before ended. The tests that count live curves rely on the four: two
// squares account for 8. The caller owns the result and calls release() to pass it on to a proxy.
std::unique_ptr<CurveLoop> square(double z, double size = 10.0) {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(0, 0, z), XYZ(size, 0, z)));
  loop->append(std::make_unique<GLine>(XYZ(size, 0, z), XYZ(size, size, z)));
  loop->append(std::make_unique<GLine>(XYZ(size, size, z), XYZ(0, size, z)));
  loop->append(std::make_unique<GLine>(XYZ(0, size, z), XYZ(0, 0, z)));
  return loop;
}

// Keeps the references in the order given, without filtering. Null references and repeats go in as
// they are, and the tests use this to pass a missing loop or the same loop twice.
Ref<clr::List<CurveLoopProxy>> loopList(std::initializer_list<Ref<CurveLoopProxy>> loops) {
  auto list = clr::gcnew<clr::List<CurveLoopProxy>>();
  for (const Ref<CurveLoopProxy>& loop : loops) list->Add(loop);
  return list;
}

// The datum document plus a sketched and an unsketched element, a face splitter and the
// calculation locations, with a proxy of each kind the members take or are called on.
struct Ctx : DatumFixture {
  // Creates the native elements first, because the sketch needs the ids of its plane and its floor
  // and the proxies need the native pointers.
  Ctx() {
    // The floor gets a sketch two lines below and the wall does not. That difference decides which
    // id a member can take: Start and the sketch-based check work with the floor or its sketch,
    // while StartWithNewSketch and IsElementWithoutSketch take the wall.
    floor = doc->create<CombinableElement>();
    wall = doc->create<CombinableElement>();
    floorSketch = doc->create<Sketch>(floorPlane->getId(), floor->getId());
    splitterNative = doc->create<FaceSplitter>(wall->getId());
    // Gives the splitter one loop of four curves. The boundary test adds a null and a second
    // square to it and so expects three entries.
    splitterNative->addBoundary(square(0));
    pointNative = doc->create<SpatialElementCalculationPoint>(XYZ(1, 2, 3));
    // The two points lie 4 apart along y. The acceptance tests compute their expected coordinates
    // from these values, so moving either point changes the results they check.
    pairNative = doc->create<SpatialElementFromToCalculationPoints>(XYZ(0, 0, 0), XYZ(0, 4, 0));
    locationNative = doc->create<SpatialElementCalculationLocation>(XYZ(7, 7, 0));

    document = clr::gcnew<DocumentProxy>(doc);
    scope = clr::gcnew<SketchEditScopeProxy>(document, clr::str("Edit floor"));
    splitter = clr::gcnew<FaceSplitterProxy>(splitterNative);
    sketchPlane = clr::gcnew<SketchPlaneProxy>(floorPlane);
    point = clr::gcnew<SpatialElementCalculationPointProxy>(pointNative);
    pair = clr::gcnew<SpatialElementFromToCalculationPointsProxy>(pairNative);
    location = clr::gcnew<SpatialElementCalculationLocationProxy>(locationNative);
    // The true makes the proxy the owner of the native loop, so the unique_ptr has to give it up
    // with release(). With get() both would delete the same loop.
    loop = clr::gcnew<CurveLoopProxy>(square(0).release(), true);
    loops = loopList({loop});
    sketchId = clr::gcnew<ElementIdProxy>(floorSketch->getId());
    floorId = clr::gcnew<ElementIdProxy>(floor->getId());
    wallId = clr::gcnew<ElementIdProxy>(wall->getId());
    planId = clr::gcnew<ElementIdProxy>(planA->getId());
    // The new position for the setter, make-acceptable and is-acceptable rows. It must be one the
    // pair accepts on either side, or the unarmed run of the setters would throw. It lies about
    // 7.1 from the From point and 5.1 from the To point, well clear of both.
    xyz = clr::gcnew<XYZProxy>(5, 5, 0);
  }

  Element* floor;
  Element* wall;
  Sketch* floorSketch;
  FaceSplitter* splitterNative;
  SpatialElementCalculationPoint* pointNative;
  SpatialElementFromToCalculationPoints* pairNative;
  SpatialElementCalculationLocation* locationNative;
  Ref<DocumentProxy> document;
  Ref<SketchEditScopeProxy> scope;
  Ref<FaceSplitterProxy> splitter;
  Ref<SketchPlaneProxy> sketchPlane;
  Ref<SpatialElementCalculationPointProxy> point;
  Ref<SpatialElementFromToCalculationPointsProxy> pair;
  Ref<SpatialElementCalculationLocationProxy> location;
  Ref<CurveLoopProxy> loop;
  Ref<clr::List<CurveLoopProxy>> loops;
  Ref<ElementIdProxy> sketchId;
  Ref<ElementIdProxy> floorId;
  Ref<ElementIdProxy> wallId;
  Ref<ElementIdProxy> planId;
  Ref<XYZProxy> xyz;
};

using Member = testkit::MemberRow<Ctx>;
constexpr auto row = testkit::memberRow<Ctx>;

const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";

// The arguments of a member, by value.
#define ARGS(...) [](Ctx& c) { return std::tuple(__VA_ARGS__); }

// Builds the table without a Ctx. Each ARGS lambda picks its values from the context it is handed
// at call time, so the rows can exist before any fixture does and still work on the objects of the
// test that runs them.
std::vector<Member> members() {
  std::vector<Member> m;
  // ---- SketchEditScopeProxy
  using S = SketchEditScopeProxy;
  const std::string scopeUnit = "gensrc/elements/APISketchEditScopeProxy.cpp";
  // Derives the three long names from two short ones. "Start" and "start" become the test name
  // SketchEditScope_Start, the reported function ending in SketchEditScopeProxy::Start, and the
  // injector key SketchEditScope::start.
  auto scope = [&](std::string member, std::string native, auto call, auto arguments,
                   std::vector<const char*> names) {
    return row("SketchEditScope_" + member, kNs + "SketchEditScopeProxy::" + member, scopeUnit,
               "SketchEditScope", "SketchEditScope::" + native, call, arguments, std::move(names));
  };
  // A constructor has no address to pass as a member, so a lambda wraps gcnew. The short name is
  // empty because there is no receiver yet, and the reported function is a helper in an anonymous
  // namespace, not the proxy class, so the row is spelled out instead of using the scope helper.
  m.push_back(row("SketchEditScope_constructor", "`anonymous-namespace'::SketchEditScope_constructor",
                  scopeUnit, "", "SketchEditScope::SketchEditScope",
                  [](const Ref<DocumentProxy>& document, const Ref<clr::String>& transactionName) {
                    return clr::gcnew<S>(document, transactionName);
                  },
                  ARGS(c.document, clr::str("T")), {"document", "transactionName"}));
  m.push_back(scope("Start", "start", &S::Start, ARGS(c.scope, c.sketchId), {"sketchId"}));
  // Takes the wall, which has no sketch yet. The floor already has one.
  m.push_back(scope("StartWithNewSketch", "startWithNewSketch", &S::StartWithNewSketch,
                    ARGS(c.scope, c.wallId), {"elementId"}));
  m.push_back(scope("IsSketchEditingSupported", "isSketchEditingSupported", &S::IsSketchEditingSupported,
                    ARGS(c.scope, c.sketchId), {"sketchId"}));
  m.push_back(scope("IsElementWithoutSketch", "isElementWithoutSketch", &S::IsElementWithoutSketch,
                    ARGS(c.scope, c.wallId), {"elementId"}));
  m.push_back(scope("IsSketchEditingSupportedForSketchBasedElement",
                    "isSketchEditingSupportedForSketchBasedElement",
                    &S::IsSketchEditingSupportedForSketchBasedElement, ARGS(c.scope, c.floorId), {"elemId"}));

  // ---- BoundaryValidationProxy
  using B = BoundaryValidationProxy;
  // The checks are static and have no object to be called on, so the short name stays empty and
  // these rows yield no null-receiver case.
  auto check = [&](std::string member, std::string native, auto call, auto arguments,
                   std::vector<const char*> names) {
    return row("BoundaryValidation_" + member, kNs + "BoundaryValidationProxy::" + member,
               "gensrc/elements/APIBoundaryValidationProxy.cpp", "", "BoundaryValidation::" + native, call,
               arguments, std::move(names));
  };
  m.push_back(check("IsValidHorizontalBoundary", "isValidHorizontalBoundary", &B::IsValidHorizontalBoundary,
                    ARGS(c.loops), {"curveLoops"}));
  m.push_back(check("IsValidBoundaryOnView", "isValidBoundaryOnView", &B::IsValidBoundaryOnView,
                    ARGS(c.document, c.planId, c.loops), {"document", "viewId", "curveLoops"}));
  m.push_back(check("IsValidBoundaryOnSketchPlane", "isValidBoundaryOnSketchPlane",
                    &B::IsValidBoundaryOnSketchPlane, ARGS(c.sketchPlane, c.loops),
                    {"sketchPlane", "curveLoops"}));

  // ---- FaceSplitterProxy
  using F = FaceSplitterProxy;
  const std::string fsUnit = "gensrc/elements/APIFaceSplitterProxy.cpp";
  // Property accessors are reported as SplitElementId::get, although the C++ function is called
  // get_SplitElementId. The row has no argument names, so its cases are the null receiver and the
  // two armed failures.
  m.push_back(row("FaceSplitter_SplitElementId_get", kNs + "FaceSplitterProxy::SplitElementId::get", fsUnit,
                  "FaceSplitter", "FaceSplitter::getSplitElementId", &F::get_SplitElementId,
                  ARGS(c.splitter)));
  m.push_back(row("FaceSplitter_GetBoundaries", kNs + "FaceSplitterProxy::GetBoundaries", fsUnit,
                  "FaceSplitter", "FaceSplitter::getBoundaries", &F::GetBoundaries, ARGS(c.splitter)));

  // ---- The calculation locations
  const std::string cpUnit = "gensrc/elements/APIRoomCalculationPointProxy.cpp";
  using Loc = SpatialElementCalculationLocationProxy;
  using Pt = SpatialElementCalculationPointProxy;
  using FT = SpatialElementFromToCalculationPointsProxy;
  m.push_back(row("CalculationLocation_MarkerPosition_get",
                  kNs + "SpatialElementCalculationLocationProxy::MarkerPosition::get", cpUnit,
                  "SpatialElementCalculationLocation", "SpatialElementCalculationLocation::getMarkerPosition",
                  &Loc::get_MarkerPosition, ARGS(c.location)));
  // The member string serves two purposes. The reported function keeps its colons, while the test
  // name swaps them for underscores, since gtest accepts just letters, digits and underscores in
  // parameter names: Position::get becomes CalculationPoint_Position__get.
  auto point = [&](std::string member, std::string native, auto call, auto arguments,
                   std::vector<const char*> names) {
    std::string test = member;
    std::replace(test.begin(), test.end(), ':', '_');
    return row("CalculationPoint_" + test, kNs + "SpatialElementCalculationPointProxy::" + member, cpUnit,
               "SpatialElementCalculationPoint", "SpatialElementCalculationPoint::" + native, call, arguments,
               std::move(names));
  };
  m.push_back(point("Position::get", "getPosition", &Pt::get_Position, ARGS(c.point), {}));
  m.push_back(point("Position::set", "setPosition", &Pt::set_Position, ARGS(c.point, c.xyz), {"position"}));
  // Works like the point helper for the two-ended element: FromPosition::set gives the test name
  // FromTo_FromPosition__set, and a plain method such as Flip passes through unchanged.
  auto pair = [&](std::string member, std::string native, auto call, auto arguments,
                  std::vector<const char*> names) {
    std::string test = member;
    std::replace(test.begin(), test.end(), ':', '_');
    return row("FromTo_" + test, kNs + "SpatialElementFromToCalculationPointsProxy::" + member, cpUnit,
               "SpatialElementFromToCalculationPoints", "SpatialElementFromToCalculationPoints::" + native,
               call, arguments, std::move(names));
  };
  m.push_back(pair("FromPosition::get", "getFromPosition", &FT::get_FromPosition, ARGS(c.pair), {}));
  m.push_back(pair("FromPosition::set", "setFromPosition", &FT::set_FromPosition, ARGS(c.pair, c.xyz),
                   {"fromPosition"}));
  m.push_back(pair("ToPosition::get", "getToPosition", &FT::get_ToPosition, ARGS(c.pair), {}));
  m.push_back(
      pair("ToPosition::set", "setToPosition", &FT::set_ToPosition, ARGS(c.pair, c.xyz), {"toPosition"}));
  m.push_back(pair("Flip", "flip", &FT::Flip, ARGS(c.pair), {}));
  m.push_back(pair("MakeFromPositionAcceptable", "makeFromPositionAcceptable",
                   &FT::MakeFromPositionAcceptable, ARGS(c.pair, c.xyz), {"newFromLocation"}));
  m.push_back(pair("MakeToPositionAcceptable", "makeToPositionAcceptable", &FT::MakeToPositionAcceptable,
                   ARGS(c.pair, c.xyz), {"newToLocation"}));
  m.push_back(pair("IsAcceptableFromPosition", "isAcceptableFromPosition", &FT::IsAcceptableFromPosition,
                   ARGS(c.pair, c.xyz), {"fromPosition"}));
  m.push_back(pair("IsAcceptableToPosition", "isAcceptableToPosition", &FT::IsAcceptableToPosition,
                   ARGS(c.pair, c.xyz), {"toPosition"}));
  return m;
}

// Built once and then left unchanged, so the rows keep their addresses for the rest of the run.
// The failure cases store pointers to them, which a table returned by value or added to later
// would leave dangling.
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

INSTANTIATE_TEST_SUITE_P(Sketches, MemberFailureTest,
                         ::testing::ValuesIn(testkit::failureCases(memberTable())), testkit::CaseName());

TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  testkit::expectEachSucceedsUnarmed(memberTable());
}

// ---------------------------------------------------------------------------------------------
// Sketch edit scopes.

class SketchMembersTest : public ::testing::Test {
 protected:
  FaultInjector::Guard guard;
  Ctx c;
};

TEST_F(SketchMembersTest, APublicScopeOwnsANewScopeOfTheDocument) {
  // Fetched once and used again after Start, so the later checks show that the proxy started this
  // very scope and did not replace it.
  SketchEditScope* native = c.scope->getNativeObjectAsSketchEditScope();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->getDocument(), c.doc);
  EXPECT_EQ(native->getTransactionName(), AString("Edit floor"));

  EXPECT_TRUE(SketchEditScopeProxy::IsSketchEditingSupported(c.scope, c.sketchId));
  // The floor's id names a sketched element and not a sketch, so this check refuses it, whereas
  // the sketch-based check below accepts the same id.
  EXPECT_FALSE(SketchEditScopeProxy::IsSketchEditingSupported(c.scope, c.floorId));
  EXPECT_TRUE(SketchEditScopeProxy::IsElementWithoutSketch(c.scope, c.wallId));
  EXPECT_TRUE(SketchEditScopeProxy::IsSketchEditingSupportedForSketchBasedElement(c.scope, c.floorId));
  SketchEditScopeProxy::Start(c.scope, c.sketchId);
  EXPECT_TRUE(native->isActive());
  EXPECT_EQ(native->getSketchId(), c.floorSketch->getId());
  // The scope's refusal to start twice comes back as the database's exception.
  EXPECT_THROW(SketchEditScopeProxy::Start(c.scope, c.sketchId), ApplicationExceptionProxy);
}

TEST_F(SketchMembersTest, StartWithNewSketchSketchesTheElement) {
  // Taken after the context is complete, so a difference of one means that starting added a single
  // element to the document.
  const int32_t before = c.doc->getElementCount();
  SketchEditScopeProxy::StartWithNewSketch(c.scope, c.wallId);
  EXPECT_EQ(c.doc->getElementCount(), before + 1);
  EXPECT_FALSE(SketchEditScopeProxy::IsElementWithoutSketch(c.scope, c.wallId));
}

// The native refusal of an empty name (not null: the converter lets it through) reaches the
// caller, and no proxy exists; the new-expression has freed the half-built scope.
TEST_F(SketchMembersTest, AThrowingScopeConstructorLeavesNoScope) {
  auto e = expectThrow<ArgumentExceptionProxy>(
      [&] { (void)clr::gcnew<SketchEditScopeProxy>(c.document, clr::str("")); });
  EXPECT_EQ(utf8(e.get_ArgName()), "transactionName");
}

// ---------------------------------------------------------------------------------------------
// Boundary validation: the loops are lent.

TEST_F(SketchMembersTest, AnEmptyListIsAnEmptyArrayAndGetsTheNativeAnswer) {
  // The recorded call shows that the false comes from the native check. A proxy that answered for
  // an empty list by itself would return the same value but leave the count at zero.
  FaultInjector::CallRecorder recorder;
  EXPECT_FALSE(BoundaryValidationProxy::IsValidHorizontalBoundary(clr::gcnew<clr::List<CurveLoopProxy>>()));
  EXPECT_EQ(recorder.count("BoundaryValidation::isValidHorizontalBoundary"), 1);
}

TEST_F(SketchMembersTest, ANullLoopFailsNamingTheList) {
  FaultInjector::CallRecorder recorder;
  // The valid loop comes first on purpose: it has already been converted when the null one is met,
  // so the failure happens with a loop on loan. The exception names the parameter, since a list
  // entry has no argument name of its own.
  auto list = loopList({c.loop, Ref<CurveLoopProxy>()});
  auto e = expectThrow<ArgumentNullExceptionProxy>(
      [&] { (void)BoundaryValidationProxy::IsValidHorizontalBoundary(list); });
  EXPECT_EQ(utf8(e.get_ArgName()), "curveLoops");
  EXPECT_EQ(recorder.count("BoundaryValidation::isValidHorizontalBoundary"), 0);
  // The loop lent before the null one is still its proxy's.
  EXPECT_NE(c.loop->getNativeObjectAsCurveLoop(), nullptr);
}

// Pairs an accepted input with a refused one for each check, so a check that gave the same answer
// regardless would fail.
TEST_F(SketchMembersTest, ChecksAnswerForTheirPlanes) {
  // Horizontal in itself, but at height 3 while the context's loop lies at 0. The list holding
  // both is refused although each loop is flat.
  auto raised = clr::gcnew<CurveLoopProxy>(square(3).release(), true);
  auto both = loopList({c.loop, raised});
  EXPECT_TRUE(BoundaryValidationProxy::IsValidHorizontalBoundary(c.loops));
  EXPECT_FALSE(BoundaryValidationProxy::IsValidHorizontalBoundary(both));
  EXPECT_TRUE(BoundaryValidationProxy::IsValidBoundaryOnView(c.document, c.planId, c.loops));
  EXPECT_FALSE(BoundaryValidationProxy::IsValidBoundaryOnView(
      c.document, clr::gcnew<ElementIdProxy>(c.section->getId()), c.loops));
  EXPECT_TRUE(BoundaryValidationProxy::IsValidBoundaryOnSketchPlane(c.sketchPlane, c.loops));
  EXPECT_FALSE(BoundaryValidationProxy::IsValidBoundaryOnSketchPlane(
      clr::gcnew<SketchPlaneProxy>(c.wallPlane), c.loops));
}

// Each check, answering or throwing: the proxies keep the very loops they lent, and the curves
// go only when the proxies release them.
TEST_F(SketchMembersTest, LentLoopsStayWithTheirProxies) {
  // Puts the three checks behind one signature. The lambdas capture nothing, as they must to
  // convert to plain function pointers, so the context comes in as a parameter.
  struct Check {
    const char* native;
    void (*call)(Ctx&, const Ref<clr::List<CurveLoopProxy>>&);
  };
  const Check checks[] = {
      {"BoundaryValidation::isValidHorizontalBoundary",
       [](Ctx&, const Ref<clr::List<CurveLoopProxy>>& l) {
         (void)BoundaryValidationProxy::IsValidHorizontalBoundary(l);
       }},
      {"BoundaryValidation::isValidBoundaryOnView",
       [](Ctx& c, const Ref<clr::List<CurveLoopProxy>>& l) {
         (void)BoundaryValidationProxy::IsValidBoundaryOnView(c.document, c.planId, l);
       }},
      {"BoundaryValidation::isValidBoundaryOnSketchPlane",
       [](Ctx& c, const Ref<clr::List<CurveLoopProxy>>& l) {
         (void)BoundaryValidationProxy::IsValidBoundaryOnSketchPlane(c.sketchPlane, l);
       }},
  };
  for (const Check& check : checks) {
    for (bool throwing : {false, true}) {
      SCOPED_TRACE(std::string(check.native) + (throwing ? " throwing" : ""));
      // The baseline is taken anew on each pass, because the context already holds curves of its
      // own: those of its loop and of the splitter's boundary.
      const int32_t curves = GNode::liveCount();
      auto first = clr::gcnew<CurveLoopProxy>(square(0).release(), true);
      auto second = clr::gcnew<CurveLoopProxy>(square(0, 4).release(), true);
      CurveLoop* firstNative = first->getNativeObjectAsCurveLoop();
      CurveLoop* secondNative = second->getNativeObjectAsCurveLoop();
      // The same loop twice is lent twice and still freed once.
      auto list = loopList({first, second, first});
      if (throwing) {
        // Armed after the loops have been made but before the call, so the crash strikes while
        // they are lent. The unwinding must hand them back just as a normal return does.
        FaultInjector::armNativeCrash(check.native, "crashed");
        EXPECT_THROW(check.call(c, list), InternalExceptionProxy);
      } else {
        EXPECT_NO_THROW(check.call(c, list));
      }
      // The same addresses as before the call show that the proxies were given back their own
      // loops, not copies or null.
      EXPECT_EQ(first->getNativeObjectAsCurveLoop(), firstNative);
      EXPECT_EQ(second->getNativeObjectAsCurveLoop(), secondNative);
      EXPECT_EQ(firstNative->size(), 4);
      // Two squares of four curves each make 8. The repeated entry for the first loop adds
      // nothing, since it refers to the same native loop.
      EXPECT_EQ(GNode::liveCount(), curves + 8);
      first->Dispose();
      second->Dispose();
      // A return to the baseline shows that disposing the proxies is what frees the curves. A loop
      // deleted earlier by the check would already have lowered the count above.
      EXPECT_EQ(GNode::liveCount(), curves);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Face splitters.

TEST_F(SketchMembersTest, SplitElementIdIsANewIdProxy) {
  // Compared by value because the returned proxy is a different object from the wallId held by the
  // context.
  EXPECT_EQ(ElementIdProxy::get_Value(FaceSplitterProxy::get_SplitElementId(c.splitter)),
            c.wall->getId().asInt64());
}

TEST_F(SketchMembersTest, BoundariesAreOwnedByTheirProxiesWithNullForAMissingLoop) {
  // Placed between the two squares, so the test also shows that a missing loop keeps its position
  // in the list and is not skipped.
  c.splitterNative->addBoundary(nullptr);
  c.splitterNative->addBoundary(square(1, 2));
  // Taken after the splitter has all its boundaries. Whatever is added from here on comes from the
  // loops made for the proxies.
  const int32_t curves = GNode::liveCount();
  Ref<clr::IList<CurveLoopProxy>> boundaries = FaceSplitterProxy::GetBoundaries(c.splitter);
  ASSERT_TRUE(boundaries);
  ASSERT_EQ(boundaries->get_Count(), 3);
  Ref<CurveLoopProxy> first = boundaries->get_Item(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getNativeObjectAsCurveLoop()->size(), 4);
  EXPECT_FALSE(boundaries->get_Item(1));
  ASSERT_TRUE(boundaries->get_Item(2));
  // Both squares were copied, 4 + 4 curves, and the null entry added none. The splitter's own
  // loops are part of the baseline and still exist.
  EXPECT_EQ(GNode::liveCount(), curves + 8) << "the emptied array deleted nothing";
  first->Dispose();
  boundaries->get_Item(2)->Dispose();
  // Disposing the two proxies removes their 8 curves and leaves the splitter's originals in place.
  EXPECT_EQ(GNode::liveCount(), curves);
}

TEST_F(SketchMembersTest, ASplitterWithoutLoopsGivesAnEmptyList) {
  // Created without an element to split and without boundaries. The caller must still get a list
  // it can iterate, not null.
  auto bare = clr::gcnew<FaceSplitterProxy>(c.doc->create<FaceSplitter>());
  Ref<clr::IList<CurveLoopProxy>> boundaries = FaceSplitterProxy::GetBoundaries(bare);
  ASSERT_TRUE(boundaries);
  EXPECT_EQ(boundaries->get_Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// The validation proxies: owning, borrowing, disposed.

template <class P, class T>
struct ValidationKind {
  using Proxy = P;
  using Native = T;
};

// Empty on purpose: a typed suite needs a fixture template, and the test works out its proxy and
// native types from the type parameter.
template <class K>
class ValidationProxyTest : public ::testing::Test {};

using ValidationKinds =
    ::testing::Types<ValidationKind<BoundaryValidationProxy, BoundaryValidation>,
                     ValidationKind<ValidateCurveLoopsOptionsProxy, ValidateCurveLoopsOptions>>;
TYPED_TEST_SUITE(ValidationProxyTest, ValidationKinds);

// The two proxies name their accessor differently. The if constexpr discards the branch that does
// not fit, which would not compile for the other proxy. T cannot be deduced from the argument, so
// callers spell out both types.
template <class P, class T>
T* nativeOf(const Ref<P>& p) {
  if constexpr (std::is_same_v<T, BoundaryValidation>)
    return p->getNativeObjectAsBoundaryValidation();
  else
    return p->getNativeObjectAsValidateCurveLoopsOptions();
}

TYPED_TEST(ValidationProxyTest, OwningBorrowingAndDisposed) {
  using P = typename TypeParam::Proxy;
  using T = typename TypeParam::Native;
  const int32_t before = T::liveCount();

  auto owning = clr::gcnew<P>(new T(), true);
  EXPECT_TRUE(P::get_IsValidObject(owning));
  // The extra parentheses keep the preprocessor from reading the comma between the template
  // arguments as a separator of macro arguments.
  EXPECT_NE((nativeOf<P, T>(owning)), nullptr);
  owning->Dispose();
  EXPECT_EQ(T::liveCount(), before) << "disposal deletes what the proxy owns";
  EXPECT_FALSE(P::get_IsValidObject(owning));
  // A disposed proxy and a proxy whose native object has died throw the same exception type. The
  // message tells them apart, so each half of the test compares the text.
  auto disposed = expectThrow<InvalidObjectExceptionProxy>([&] { (void)nativeOf<P, T>(owning); });
  EXPECT_EQ(utf8(disposed.get_Message()), kManagedObjectFailure);

  auto* watched = new T();
  // Without the ownership flag the proxy just refers to the object. Deleting the object elsewhere
  // must therefore be noticed by the proxy, which then reports itself invalid.
  auto borrowing = clr::gcnew<P>(watched);
  EXPECT_TRUE(P::get_IsValidObject(borrowing));
  EXPECT_EQ((nativeOf<P, T>(borrowing)), watched);
  delete watched;
  EXPECT_FALSE(P::get_IsValidObject(borrowing));
  auto dead = expectThrow<InvalidObjectExceptionProxy>([&] { (void)nativeOf<P, T>(borrowing); });
  EXPECT_EQ(utf8(dead.get_Message()), kNativeObjectFailure);
  // The native object is already gone, so disposing a borrowing proxy must not delete it again. A
  // second delete here would be undefined behaviour.
  borrowing->Dispose();

  // Null is refused at construction even for a borrowing proxy, so later calls do not have to tell
  // a null object from a dead one.
  auto null = expectThrow<ArgumentNullExceptionProxy>([] { (void)clr::gcnew<P>(nullptr, false); });
  EXPECT_EQ(utf8(null.get_ArgName()), "object");
  ASSERT_TRUE(null.get_FunctionId());
  const std::string name(P::kClass.view());
  // Repeats the last part of the class name to form the constructor's name: "A::B" becomes
  // "A::B::B". The substring starts at the final "::" and so brings the separator along.
  EXPECT_EQ(utf8(null.get_FunctionId()->get_Function()), name + name.substr(name.rfind("::")));
  EXPECT_EQ(utf8(null.get_FunctionId()->get_File()), "gensrc/elements/APIBoundaryValidationProxy.cpp");
}

// ---------------------------------------------------------------------------------------------
// Forms and other wrappers, and the calculation locations, crossing to the managed side.

template <class T>
Ref<clr::Object> crossing(T* native) {
  // Looks up the creator for this object and has it make a proxy that does not own the element.
  // The callers pass T as Element, so the right proxy has to be chosen from the object's runtime
  // type, not from the static one.
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator<T>(native)(native, false);
}

TEST(FormsTest, EachFormCrossesAsItsOwnProxyOverItsElement) {
  ADocument doc;
  auto* blendNative = doc.create<BlendElem>();
  Ref<clr::Object> blend = crossing<Element>(blendNative);
  ASSERT_TRUE(blend.as<BlendProxy>());
  ASSERT_TRUE(blend.as<GenericFormProxy>());
  EXPECT_EQ(blend.as<GenericFormProxy>()->getNativeObjectAsGenSweep(), blendNative);
  EXPECT_EQ(blend.as<BlendProxy>()->getNativeObjectAsBlendElem(), blendNative);

  auto* extrusion = doc.create<ExtrusionElem>();
  auto* revolution = doc.create<RevolutionElem>();
  auto* sweep = doc.create<SweepElem>();
  auto* sweptBlend = doc.create<SweptBlendElem>();
  auto* genSweep = doc.create<GenSweep>();
  auto* combination = doc.create<FamilyGeomCombination>();
  auto* info = doc.create<ProjectInfo>();
  EXPECT_EQ(crossing<Element>(extrusion).as<ExtrusionProxy>()->getNativeObjectAsExtrusionElem(), extrusion);
  EXPECT_EQ(crossing<Element>(revolution).as<RevolutionProxy>()->getNativeObjectAsRevolutionElem(),
            revolution);
  EXPECT_EQ(crossing<Element>(sweep).as<SweepProxy>()->getNativeObjectAsSweepElem(), sweep);
  EXPECT_EQ(crossing<Element>(sweptBlend).as<SweptBlendProxy>()->getSweptBlendElem(), sweptBlend);
  Ref<clr::Object> generic = crossing<Element>(genSweep);
  EXPECT_EQ(generic->GetType(), clr::typeOf<GenericFormProxy>());
  EXPECT_EQ(generic.as<GenericFormProxy>()->getNativeObjectAsGenSweep(), genSweep);
  EXPECT_EQ(
      crossing<Element>(combination).as<GeomCombinationProxy>()->getNativeObjectAsFamilyGeomCombination(),
      combination);
  EXPECT_EQ(crossing<Element>(info).as<ProjectInfoProxy>()->getNativeObjectAsProjectInfo(), info);
}

TEST(FormsTest, InsertableObjectCrossesAsAnElementTypeProxy) {
  ADocument doc;
  auto* insertable = doc.create<InsertableObj>();
  Ref<clr::Object> proxy = crossing<Element>(insertable);
  ASSERT_TRUE(proxy.as<InsertableObjectProxy>());
  EXPECT_TRUE(proxy.as<ElementTypeProxy>());
  EXPECT_EQ(clr::typeOf<InsertableObjectProxy>()->get_BaseType(), clr::typeOf<ElementTypeProxy>());
  EXPECT_EQ(proxy.as<InsertableObjectProxy>()->getNativeObjectAsInsertableObj(), insertable);
}

// The constructor takes any element type; the cast accessor answers null for a foreign one.
TEST(FormsTest, CastAccessorsAnswerNullForAForeignElement) {
  ADocument doc;
  auto* gridType = doc.create<GridAttributes>();
  auto foreign = clr::gcnew<InsertableObjectProxy>(gridType, false);
  EXPECT_EQ(foreign->getNativeObjectAsInsertableObj(), nullptr);
  auto* extrusion = doc.create<ExtrusionElem>();
  auto generic = clr::gcnew<GenericFormProxy>(extrusion, false);
  // An extrusion is a GenSweep, so the general accessor returns it. It is not a BlendElem, and the
  // downcast below therefore answers null instead of a pointer of the wrong type.
  EXPECT_EQ(generic->getNativeObjectAsGenSweep(), extrusion);
  EXPECT_EQ(corebrix::downcast<BlendElem*>(generic->getNativeObjectAsGenSweep()), nullptr);
}

TEST_F(SketchMembersTest, CalculationLocationsCrossAsTheirOwnClasses) {
  EXPECT_EQ(crossing<Element>(c.pointNative)->GetType(), clr::typeOf<SpatialElementCalculationPointProxy>());
  EXPECT_EQ(crossing<Element>(c.pairNative)->GetType(),
            clr::typeOf<SpatialElementFromToCalculationPointsProxy>());
  Ref<clr::Object> plain = crossing<Element>(c.locationNative);
  EXPECT_EQ(plain->GetType(), clr::typeOf<SpatialElementCalculationLocationProxy>());
  Ref<XYZProxy> marker = SpatialElementCalculationLocationProxy::get_MarkerPosition(
      plain.as<SpatialElementCalculationLocationProxy>());
  EXPECT_EQ(XYZProxy::get_X(marker), 7.0);
}

// ---------------------------------------------------------------------------------------------
// Calculation points.

using FT = SpatialElementFromToCalculationPointsProxy;

// Answers false for a null point before reading any coordinate. The comparison has no tolerance,
// which suits the expected values used here: whole numbers and halves are represented exactly in a
// double.
bool at(const Ref<XYZProxy>& p, double x, double y, double z) {
  return p && XYZProxy::get_X(p) == x && XYZProxy::get_Y(p) == y && XYZProxy::get_Z(p) == z;
}

TEST_F(SketchMembersTest, MakingAcceptableReturnsANewPointAndLeavesTheElement) {
  // Only 0.1 from the To point at (0, 4, 0), so it is refused. The correction pushes it away from
  // that point in the same direction until it is 0.5 off, at y = 4.5.
  const auto tooNear = clr::gcnew<XYZProxy>(0, 4.1, 0);
  EXPECT_FALSE(FT::IsAcceptableFromPosition(c.pair, tooNear));
  Ref<XYZProxy> corrected = FT::MakeFromPositionAcceptable(c.pair, tooNear);
  EXPECT_TRUE(at(corrected, 0, 4.5, 0));
  EXPECT_TRUE(FT::IsAcceptableFromPosition(c.pair, corrected));
  // This candidate coincides with the From point, so there is no direction to push it in. The
  // expected answer is a shift of 0.5 along x.
  Ref<XYZProxy> correctedTo = FT::MakeToPositionAcceptable(c.pair, clr::gcnew<XYZProxy>(0, 0, 0));
  EXPECT_TRUE(at(correctedTo, 0.5, 0, 0));
  EXPECT_TRUE(at(FT::get_FromPosition(c.pair), 0, 0, 0));
  EXPECT_TRUE(at(FT::get_ToPosition(c.pair), 0, 4, 0));

  // Only the setters and Flip change it; a refused position comes back as the database's refusal.
  auto e = expectThrow<ArgumentExceptionProxy>([&] { FT::set_FromPosition(c.pair, tooNear); });
  EXPECT_EQ(utf8(e.get_ArgName()), "fromPosition");
  // From moves to (0, 4.5, 0) while To stays at (0, 4, 0). Flip then swaps the two, which leaves
  // From at y = 4 and To at y = 4.5.
  FT::set_FromPosition(c.pair, corrected);
  FT::Flip(c.pair);
  EXPECT_TRUE(at(FT::get_FromPosition(c.pair), 0, 4, 0));
  EXPECT_TRUE(at(FT::get_ToPosition(c.pair), 0, 4.5, 0));
}

TEST_F(SketchMembersTest, APointIsReadAndWrittenThroughNewPointProxies) {
  // Kept across the write below. If the proxy referred to the element's own point, its coordinates
  // would change to 4, 5, 6 along with the element.
  Ref<XYZProxy> position = SpatialElementCalculationPointProxy::get_Position(c.point);
  EXPECT_TRUE(at(position, 1, 2, 3));
  SpatialElementCalculationPointProxy::set_Position(c.point, clr::gcnew<XYZProxy>(4, 5, 6));
  EXPECT_TRUE(at(SpatialElementCalculationPointProxy::get_Position(c.point), 4, 5, 6));
  EXPECT_TRUE(at(position, 1, 2, 3)) << "a returned point is a copy";
}

// ---- A scope whose document was closed -------------------------------------------------------

// The queries find nothing and the scope cannot start, as for a scope of no document.
TEST_F(SketchMembersTest, AScopeOfAClosedDocumentAnswersWithoutIt) {
  ASSERT_TRUE(c.app->closeDocument(c.doc));
  EXPECT_EQ(c.scope->getNativeObjectAsSketchEditScope()->getDocument(), nullptr);
  EXPECT_FALSE(SketchEditScopeProxy::IsSketchEditingSupported(c.scope, c.sketchId));
  EXPECT_FALSE(SketchEditScopeProxy::IsElementWithoutSketch(c.scope, c.wallId));
  EXPECT_FALSE(SketchEditScopeProxy::IsSketchEditingSupportedForSketchBasedElement(c.scope, c.floorId));
  EXPECT_THROW(SketchEditScopeProxy::Start(c.scope, c.sketchId), InvalidOperationExceptionProxy);
  EXPECT_THROW(SketchEditScopeProxy::StartWithNewSketch(c.scope, c.wallId), InvalidOperationExceptionProxy);
}

}  // namespace
