// The members of leaders, reference planes, sketch planes and sketches: every member through
// every failure it can meet, then the ownership and ordering cases one at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <clr/GC.h>
#include <clr/String.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ExceptionProxyConvertor.h>
#include <foundationnative/ApplicationException.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISketchProxy.h"
#include "inc/APILeaderProxyTypeConverter.h"
#include "runtime/Conversion.h"
#include "runtime/InternalAPITypeMap.h"
#include "support/MemberCalls.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxyConvertor;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;

using testkit::kInternalFailure;
using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

using testkit::utf8;

// Wraps a native object the way a member's result does: the most specific registered proxy.
template <class P, class N>
Ref<P> wrap(N* native, bool owned) {
  // The creator is looked up from the native object, not from P, so the proxy may be more derived
  // than P; the cast then narrows the handle to the type the caller asked for. With owned set, the
  // proxy becomes responsible for deleting the native object.
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator<N>(native)(native, owned).template as<P>();
}

// Copies the coordinates into a native point, so that results can be compared with == against
// plain XYZ values.
XYZ point(const Ref<XYZProxy>& p) {
  return XYZ(XYZProxy::get_X(p), XYZProxy::get_Y(p), XYZProxy::get_Z(p));
}

// An application with one document holding a reference plane, a sketch plane, a sketch drawn on
// it and a sketch with neither plane nor elements; a leader owned by its proxy. The application
// goes only after pending finalizers have run.
struct World {
  // The order follows the dependencies: the application, the document, its elements, and then the
  // proxies that refer to them.
  World() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString(L"Leaders and planes"));
    refPlane = doc->create<RefPlane>(XYZ(0, 0, 0), XYZ(0, 5, 0));
    sketchPlane = doc->create<SketchPlane>(Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
    // The first id is the plane the sketch is drawn on, the second its owner; the tests expect
    // get_OwnerId to return the reference plane's id.
    sketch = doc->create<Sketch>(sketchPlane->getId(), refPlane->getId());
    // The reference plane goes in before the sketch plane, and the test of GetAllElements relies
    // on exactly this order.
    sketch->addElementId(refPlane->getId());
    sketch->addElementId(sketchPlane->getId());
    // Has no plane, owner or elements, for the cases where a member must answer null or an empty
    // list.
    bareSketch = doc->create<Sketch>();

    document = clr::gcnew<DocumentProxy>(doc);
    // An Owner passes the leader on: after the conversion below the proxy owns it, and no raw
    // pointer to it is kept here.
    Owner<Leader> handedOver(new Leader(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 1, 0)));
    InternalAPITypeConverter::NativeToManaged(handedOver, leader);
    // The three element proxies borrow, because the document owns the elements.
    referencePlane = wrap<ReferencePlaneProxy>(refPlane, false);
    sketchPlaneProxy = wrap<SketchPlaneProxy>(sketchPlane, false);
    sketchProxy = wrap<SketchProxy>(sketch, false);
    // Belongs to no document, so its proxy is made the owner.
    plane = clr::gcnew<PlaneProxy>(new Plane(XYZ(0, 0, 3), XYZ(0, 0, 1)), true);
    // Calls one of the members under test during setup. Tests must therefore create their call
    // recorder after the World, or this call would be counted too.
    reference = ReferencePlaneProxy::GetReference(referencePlane);
    datumId = clr::gcnew<ElementIdProxy>(refPlane->getId());
    xyz = clr::gcnew<XYZProxy>(3.0, 2.0, 0.0);
  }
  // Releases the handles that lead to the document or own native objects, then lets the finalizers
  // finish while the application is still there. Leaving this to the member destructors would end
  // the application without that wait.
  ~World() {
    leader = nullptr;
    referencePlane = nullptr;
    sketchPlaneProxy = nullptr;
    sketchProxy = nullptr;
    plane = nullptr;
    reference = nullptr;
    document = nullptr;
    clr::GC::WaitForPendingFinalizers();
    app.reset();
  }

  // The only owning pointer among the native members; the raw pointers below it are owned by the
  // application or its document and become invalid when this is reset.
  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  RefPlane* refPlane;
  SketchPlane* sketchPlane;
  Sketch* sketch;
  Sketch* bareSketch;

  Ref<DocumentProxy> document;
  Ref<LeaderProxy> leader;
  Ref<ReferencePlaneProxy> referencePlane;
  Ref<SketchPlaneProxy> sketchPlaneProxy;
  Ref<SketchProxy> sketchProxy;
  Ref<PlaneProxy> plane;
  Ref<ReferenceProxy> reference;
  Ref<ElementIdProxy> datumId;
  Ref<XYZProxy> xyz;
};

// ---------------------------------------------------------------------------------------------
// Every member through its failures.

struct MemberRow {
  // Three uses depend on this name: comparison with the exception's function id, the search in
  // null-argument messages, and the test name, which is cut from it.
  std::string function;  // qualified, as failures name it
  std::string unit;
  // The class name without its "Proxy" ending, which is the argument name reported when the
  // receiver is null.
  std::string shortName;  // empty for a static function
  std::string native;     // what the member calls, as the injector knows it
  // Holds the normal call, the call on a null receiver and one call for each argument that can be
  // null, each taking the World it runs in.
  testkit::MemberCalls<World> calls;
};

// GoogleTest prints a parameter with this operator, so a failing case shows the member's name and
// not the bytes of the row.
std::ostream& operator<<(std::ostream& os, const MemberRow& row) {
  return os << row.function;
}

// An instance member: the first handle of its arguments is the receiver.
template <class P, class F, class A>
MemberRow member(std::string name, std::string native, F call, A arguments,
                 std::vector<const char*> names = {}) {
  // Worked through for LeaderProxy: the qualified name ends in "::LeaderProxy", the text after the
  // last "::" is "LeaderProxy", and dropping five characters leaves "Leader". The class name must
  // therefore end in "Proxy".
  const std::string qualified(P::kClass.view());
  const std::string shortName = qualified.substr(qualified.rfind("::") + 2, std::string::npos);
  MemberRow row;
  row.function = qualified + "::" + name;
  row.shortName = shortName.substr(0, shortName.size() - 5);
  row.native = std::move(native);
  // The true marks the first argument as the receiver; names covers only the reference arguments
  // after it, and stays empty for members that have none.
  row.calls = testkit::memberCalls<World>(call, arguments, true, names);
  return row;
}

// Leaves shortName empty, which is how instanceRows later recognises that there is no receiver to
// pass as null. All reference arguments are named, as none of them is a receiver.
template <class P, class F, class A>
MemberRow staticMember(std::string name, std::string native, F call, A arguments,
                       std::vector<const char*> names) {
  MemberRow row;
  row.function = std::string(P::kClass.view()) + "::" + name;
  row.native = std::move(native);
  row.calls = testkit::memberCalls<World>(call, arguments, false, names);
  return row;
}

// The arguments of a member, by value.
#define ARGS(...) [](World& w) { return std::tuple(__VA_ARGS__); }
// An overloaded member, resolved by its arguments.
#define OVERLOADED(f) [](auto&... a) { return f(a...); }

std::vector<MemberRow> leaderRows() {
  using P = LeaderProxy;
  // The native name is written out in each row since it cannot be derived from the proxy's:
  // End::get calls Leader::getEndPoint. Both setters call their argument "xyz".
  std::vector<MemberRow> rows = {
      member<P>("End::get", "Leader::getEndPoint", &P::get_End, ARGS(w.leader)),
      member<P>("End::set", "Leader::setEndPoint", &P::set_End, ARGS(w.leader, w.xyz), {"xyz"}),
      member<P>("Elbow::get", "Leader::getElbowPoint", &P::get_Elbow, ARGS(w.leader)),
      member<P>("Elbow::set", "Leader::setElbowPoint", &P::set_Elbow, ARGS(w.leader, w.xyz), {"xyz"}),
      member<P>("Anchor::get", "Leader::getAnchorPoint", &P::get_Anchor, ARGS(w.leader)),
      member<P>("LeaderShape::get", "Leader::getLeaderShape", &P::get_LeaderShape, ARGS(w.leader)),
  };
  // Filled in afterwards because all rows of this table share one source file.
  for (auto& row : rows) row.unit = "gensrc/elements/APILeaderProxy.cpp";
  return rows;
}

std::vector<MemberRow> referencePlaneRows() {
  using P = ReferencePlaneProxy;
  // The setters receive the values the plane already has: ends (0, 0, 0) and (0, 5, 0), and their
  // direction (0, 1, 0). That is valid input, so a failure in these tests comes from the armed
  // exception and not from the geometry.
  std::vector<MemberRow> rows = {
      member<P>("BubbleEnd::get", "RefPlane::getBubbleEnd", &P::get_BubbleEnd, ARGS(w.referencePlane)),
      member<P>("BubbleEnd::set", "RefPlane::setBubbleEnd", &P::set_BubbleEnd,
                ARGS(w.referencePlane, clr::gcnew<XYZProxy>(0.0, 0.0, 0.0)), {"newBubbleEnd"}),
      member<P>("FreeEnd::get", "RefPlane::getFreeEnd", &P::get_FreeEnd, ARGS(w.referencePlane)),
      member<P>("FreeEnd::set", "RefPlane::setFreeEnd", &P::set_FreeEnd,
                ARGS(w.referencePlane, clr::gcnew<XYZProxy>(0.0, 5.0, 0.0)), {"newFreeEnd"}),
      member<P>("Normal::get", "RefPlane::getNormal", &P::get_Normal, ARGS(w.referencePlane)),
      member<P>("Direction::get", "RefPlane::getDirection", &P::get_Direction, ARGS(w.referencePlane)),
      member<P>("Direction::set", "RefPlane::setDirection", &P::set_Direction,
                ARGS(w.referencePlane, clr::gcnew<XYZProxy>(0.0, 1.0, 0.0)), {"newDir"}),
      member<P>("GetPlane", "RefPlane::getPlaneForAPI", &P::GetPlane, ARGS(w.referencePlane)),
      member<P>("GetReference", "RefPlane::getReference", &P::GetReference, ARGS(w.referencePlane)),
      member<P>("Flip", "RefPlane::flip", &P::Flip, ARGS(w.referencePlane)),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APIReferencePlaneProxy.cpp";
  return rows;
}

std::vector<MemberRow> sketchPlaneRows() {
  using P = SketchPlaneProxy;
  // Create appears three times under one function and one native name. The overloads differ only
  // in their second argument, whose name also differs: plane, planarFaceReference or datumId.
  std::vector<MemberRow> rows = {
      member<P>("IsSuitableForModelElements::get", "SketchPlane::getIsSuitableForModelElements",
                &P::get_IsSuitableForModelElements, ARGS(w.sketchPlaneProxy)),
      staticMember<P>("Create", "SketchPlane::create", OVERLOADED(P::Create), ARGS(w.document, w.plane),
                      {"document", "plane"}),
      staticMember<P>("Create", "SketchPlane::create", OVERLOADED(P::Create), ARGS(w.document, w.reference),
                      {"document", "planarFaceReference"}),
      staticMember<P>("Create", "SketchPlane::create", OVERLOADED(P::Create), ARGS(w.document, w.datumId),
                      {"document", "datumId"}),
      member<P>("GetPlane", "SketchPlane::getPlane", &P::GetPlane, ARGS(w.sketchPlaneProxy)),
      member<P>("GetPlaneReference", "SketchPlane::getPlaneReference", &P::GetPlaneReference,
                ARGS(w.sketchPlaneProxy)),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APISketchPlaneProxy.cpp";
  // Relies on the IsSuitableForModelElements row being first; putting another row ahead of it
  // would give both the wrong file.
  rows.front().unit = "gensrc/elements/APISketchPlaneProxy.h";  // a getter that converts nothing is inline
  return rows;
}

std::vector<MemberRow> sketchRows() {
  using P = SketchProxy;
  // All three are getters without reference arguments, so they add no null-argument cases, only
  // the receiver ones.
  std::vector<MemberRow> rows = {
      member<P>("SketchPlane::get", "Sketch::getSketchPlane", &P::get_SketchPlane, ARGS(w.sketchProxy)),
      member<P>("OwnerId::get", "Sketch::getSketchOwnerId", &P::get_OwnerId, ARGS(w.sketchProxy)),
      member<P>("GetAllElements", "Sketch::getAllElements", &P::GetAllElements, ARGS(w.sketchProxy)),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APISketchProxy.cpp";
  return rows;
}

#undef ARGS
#undef OVERLOADED

// Builds the table anew on each call, so callers may move rows out of their copy.
std::vector<MemberRow> allRows() {
  std::vector<MemberRow> rows;
  for (auto part : {leaderRows(), referencePlaneRows(), sketchPlaneRows(), sketchRows()})
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// Keeps the members that have a receiver, told by their non-empty short name; the static Create
// overloads drop out.
std::vector<MemberRow> instanceRows() {
  std::vector<MemberRow> rows;
  // The temporary vector lives until the loop ends and is not used afterwards, which is why its
  // rows can be moved rather than copied.
  for (MemberRow& row : allRows())
    if (!row.shortName.empty()) rows.push_back(std::move(row));
  return rows;
}

// One case per member and null reference argument.
struct NullArgumentCase {
  // A full copy of the row, since the table it came from is gone once the cases have been
  // collected.
  MemberRow member;
  testkit::NullArgumentCall<World> argument;
};

std::ostream& operator<<(std::ostream& os, const NullArgumentCase& c) {
  return os << c.member.function << " " << c.argument.name;
}

// Flattens the table: a Create overload with two named arguments gives two cases, one with each
// argument null, while a row with no such arguments gives none.
std::vector<NullArgumentCase> nullArgumentCases() {
  std::vector<NullArgumentCase> cases;
  for (const MemberRow& row : allRows())
    for (const auto& argument : row.calls.nullArguments) cases.push_back({row, argument});
  return cases;
}

// Turns "Quandrel::Zarpo::Proxy::DB::LeaderProxy::End::get" with index 0 into
// "LeaderProxy__End__get_0". The function must start with that namespace, as the prefix is cut by
// length without a check; the - 1 leaves out the literal's terminating zero. The index keeps the
// three Create overloads apart, which share one function name.
std::string caseName(const std::string& function, size_t index) {
  std::string name = function.substr(sizeof("Quandrel::Zarpo::Proxy::DB::") - 1);
  for (char& c : name)
    if (c == ':') c = '_';
  return name + "_" + std::to_string(index);
}

template <class Param>
class InWorld : public ::testing::TestWithParam<Param> {
 protected:
  // Declared before the World, so it is constructed first and destroyed last and spans both the
  // setup and the teardown of the World.
  FaultInjector::Guard faults;
  // Each case gets a fresh World, so a setter or a Create in one case cannot influence another.
  World world;
};

using MemberFailures = InWorld<MemberRow>;
using NullReceiver = InWorld<MemberRow>;
using NullArguments = InWorld<NullArgumentCase>;

// The baseline for the failure tests: it proves that the row's native name is really the one the
// member calls. With a misspelt name, an exception armed under it would never be thrown.
TEST_P(MemberFailures, SucceedsWhenNothingFails) {
  const MemberRow& row = GetParam();
  // Created after the World, so the native calls made during setup are not counted.
  FaultInjector::CallRecorder recorder;
  EXPECT_NO_THROW(row.calls.call(world));
  EXPECT_EQ(recorder.count(row.native), 1);
}

// An application exception has to cross the boundary as the proxy type that the convertor picks
// for it, with its message unchanged.
TEST_P(MemberFailures, NativeApplicationExceptionBecomesTheConvertorsProxy) {
  const MemberRow& row = GetParam();
  // Armed only now, since arming it before the World was built could have hit the setup's own
  // calls.
  FaultInjector::armApplicationException(row.native, L"The database refused.");
  const ApplicationException sample(L"The database refused.");
  // Converts an equal exception directly to learn the expected proxy class, so the test does not
  // have to name it.
  const std::unique_ptr<ApplicationExceptionProxy> expected =
      ExceptionProxyConvertor::GenerateAPIException(sample);
  try {
    row.calls.call(world);
    FAIL() << "no failure";
  } catch (const ExceptionProxy& e) {
    // typeid on a reference gives the dynamic type, so although the handler catches the base
    // class, the exact class is compared.
    EXPECT_EQ(typeid(e), testkit::typeOf(*expected));
    EXPECT_EQ(utf8(e.get_Message()), "The database refused.");
    // Its identity is the native throw site's (the arming site here), not the member's.
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "tests/gensrc/elements/LeaderPlaneMembersTest.cpp");
  }
}

// Here the identity is the member's own, the reverse of the previous test: a native failure that
// is no application exception is reported as an internal error under the proxy member's name and
// file.
TEST_P(MemberFailures, OtherNativeExceptionIsAnInternalErrorOfTheMember) {
  const MemberRow& row = GetParam();
  FaultInjector::armNativeCrash(row.native, "segment violation");
  try {
    row.calls.call(world);
    FAIL() << "no failure";
  } catch (const InternalExceptionProxy& e) {
    // The message must be the general one for internal errors and not the text the crash was armed
    // with.
    EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), row.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), row.unit);
  }
}

// A null receiver is reported like a null argument, under the class's short name: "Leader" for
// LeaderProxy::End::get.
TEST_P(NullReceiver, NamesTheClassWithoutANativeCall) {
  const MemberRow& row = GetParam();
  FaultInjector::CallRecorder recorder;
  try {
    row.calls.onNullReceiver(world);
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), row.shortName);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), row.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), row.unit);
    // Only the presence of a line number is checked, so edits that move the member within its file
    // do not break the test.
    EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  }
  // The check has to come before any native call, including calls other than the row's own.
  EXPECT_EQ(recorder.total(), 0);
}

// Covers one null argument at a time, with the other arguments valid, so the reported name can
// only be that of the null one.
TEST_P(NullArguments, AreNamedWithoutANativeCall) {
  const NullArgumentCase& c = GetParam();
  FaultInjector::CallRecorder recorder;
  try {
    c.argument.call(world);
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), c.argument.name);
    // The descriptor carries the member's own identity, which the message names.
    EXPECT_NE(utf8(e.get_Message()).find(c.member.function), std::string::npos) << utf8(e.get_Message());
  }
  // No native function may run before the null is found, or a failed call could leave a partial
  // change behind.
  EXPECT_EQ(recorder.total(), 0);
}

// Instance and static members both take part here, as all of them make a native call that can
// fail.
INSTANTIATE_TEST_SUITE_P(Table, MemberFailures, ::testing::ValuesIn(allRows()),
                         [](const auto& info) { return caseName(info.param.function, info.index); });
// Limited to the instance rows, because a static function has no receiver to be null.
INSTANTIATE_TEST_SUITE_P(Table, NullReceiver, ::testing::ValuesIn(instanceRows()),
                         [](const auto& info) { return caseName(info.param.function, info.index); });
INSTANTIATE_TEST_SUITE_P(Table, NullArguments, ::testing::ValuesIn(nullArgumentCases()),
                         [](const auto& info) {
                           // The argument's name is added so that the two cases of one Create
                           // overload can be told apart at a glance; the index alone already makes
                           // them distinct.
                           return caseName(info.param.member.function, info.index) + "_" +
                                  info.param.argument.name;
                         });

// ---------------------------------------------------------------------------------------------
// Leaders.

class Leaders : public ::testing::Test {
 protected:
  // Comes before the World for the same reason as in InWorld: members are destroyed in reverse
  // order.
  FaultInjector::Guard faults;
  World world;
};

// Follows a leader from the hand-over to the end of its proxy: the Owner is emptied, the proxy
// owns the leader, and Dispose frees it.
TEST_F(Leaders, HandedOverLeaderIsOwnedAndFreedAtOnceByDispose) {
  // The World already holds a leader, so the counts are compared with this starting value and not
  // with zero.
  const int32_t before = Leader::liveCount();
  Owner<Leader> handedOver(new Leader(XYZ(0, 0, 0), XYZ(1, 0, 0), XYZ(4, 0, 0)));
  Ref<LeaderProxy> leader;
  InternalAPITypeConverter::NativeToManaged(handedOver, leader);
  ASSERT_TRUE(leader);
  // The Owner must be empty after the conversion, or both it and the proxy would delete the
  // leader.
  EXPECT_FALSE(handedOver);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(leader));
  // The third constructor point is the end, hence the x of 4.
  EXPECT_EQ(point(LeaderProxy::get_End(leader)).x, 4.0);
  EXPECT_EQ(Leader::liveCount(), before + 1);

  leader->Dispose();
  // Freed as soon as Dispose returns, with no finalizer involved.
  EXPECT_EQ(Leader::liveCount(), before);
  EXPECT_FALSE(LeaderProxy::get_IsValidObject(leader));
  try {
    LeaderProxy::get_End(leader);
    FAIL() << "no failure";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  }
  // Drops the disposed proxy and runs the finalizers, to show that the leader is not released a
  // second time; the count would otherwise fall below the starting value.
  leader = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Leader::liveCount(), before);
}

// A borrowing proxy must notice that its leader was deleted elsewhere, and each getter must then
// throw and not read freed memory.
TEST_F(Leaders, WatchingLeaderFollowsTheNativeLeader) {
  Leader* native = new Leader(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 2, 0));
  Ref<LeaderProxy> watching = wrap<LeaderProxy>(native, false);
  ASSERT_TRUE(watching);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(watching));
  // The second constructor point is the elbow, (1, 1, 0), so its y is 1.
  EXPECT_EQ(point(LeaderProxy::get_Elbow(watching)).y, 1.0);

  // The test is still the owner, because the proxy was made with owned set to false.
  delete native;
  EXPECT_FALSE(LeaderProxy::get_IsValidObject(watching));
  const std::vector<std::function<void()>> getters = {
      [&] { LeaderProxy::get_End(watching); },
      [&] { LeaderProxy::get_Elbow(watching); },
      [&] { LeaderProxy::get_Anchor(watching); },
      [&] { LeaderProxy::get_LeaderShape(watching); },
  };
  // Each getter fetches the native leader for itself, so each is tried; ADD_FAILURE lets the loop
  // continue after one that does not throw.
  for (const auto& get : getters) {
    try {
      get();
      ADD_FAILURE() << "no failure";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
    }
  }
}

// Two errors are present at once, a disposed leader and a null point. Which one is reported shows
// the order of the checks: the argument first, then the receiver's native object.
TEST_F(Leaders, NullEndIsReportedBeforeTheLeaderIsFetched) {
  world.leader->Dispose();
  FaultInjector::CallRecorder recorder;
  try {
    LeaderProxy::set_End(world.leader, Ref<XYZProxy>());
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "xyz");
  }
  // With a point, the same disposed leader fails on fetching it.
  try {
    LeaderProxy::set_End(world.leader, world.xyz);
    FAIL() << "no failure";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  }
  // Neither attempt may reach a native function, as both fail while the arguments are being
  // prepared.
  EXPECT_EQ(recorder.total(), 0);
}

TEST_F(Leaders, SetPointsReachTheNativeLeader) {
  // The raw pointer is kept only for reading; the proxy made on the next line owns the leader, so
  // the pointer is valid as long as that proxy is alive.
  Leader* native = new Leader();
  Ref<LeaderProxy> leader = wrap<LeaderProxy>(native, true);
  LeaderProxy::set_End(leader, clr::gcnew<XYZProxy>(5.0, 6.0, 0.0));
  LeaderProxy::set_Elbow(leader, clr::gcnew<XYZProxy>(2.0, 3.0, 0.0));
  // Read from the native object first, so that a setter and a getter with the same mistake cannot
  // cancel each other out.
  EXPECT_EQ(native->getEnd(), XYZ(5, 6, 0));
  EXPECT_EQ(native->getElbow(), XYZ(2, 3, 0));
  EXPECT_EQ(point(LeaderProxy::get_End(leader)), XYZ(5, 6, 0));
  EXPECT_EQ(point(LeaderProxy::get_Anchor(leader)), native->getAnchor());
}

// Uses no World, because a leader can exist without an application or a document.
class LeaderShapes : public ::testing::TestWithParam<int32_t> {};

TEST_P(LeaderShapes, ShapeIsTheNativeValueUnchecked) {
  Ref<LeaderProxy> leader = wrap<LeaderProxy>(new Leader(), true);
  // The value is written straight into the native leader, since the proxy's table of members has a
  // getter for the shape but no setter.
  leader->getNativeObjectAsLeader()->setLeaderShape(static_cast<LeaderShape::Enum>(GetParam()));
  EXPECT_EQ(static_cast<int32_t>(LeaderProxy::get_LeaderShape(leader)), GetParam());
}

// The list includes -1 and 1000 to show that the getter passes the number through without mapping
// or rejecting it.
INSTANTIATE_TEST_SUITE_P(Values, LeaderShapes, ::testing::Values(0, 1, 2, 3, -1, 1000));

// ---------------------------------------------------------------------------------------------
// Reference planes, sketch planes, sketches.

class Planes : public ::testing::Test {
 protected:
  FaultInjector::Guard faults;
  World world;
};

// A missing plane is a normal answer, given as an empty handle and not as an exception.
TEST_F(Planes, SketchWithoutPlaneGivesNull) {
  Ref<SketchProxy> bare = wrap<SketchProxy>(world.bareSketch, false);
  EXPECT_FALSE(SketchProxy::get_SketchPlane(bare));
  // With a plane, the proxy borrows the document's sketch plane.
  Ref<SketchPlaneProxy> plane = SketchProxy::get_SketchPlane(world.sketchProxy);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->getNativeObjectAsSketchPlane(), world.sketchPlane);
  // The getter builds a new proxy for the same native plane, so the handles differ although the
  // objects behind them are one.
  EXPECT_NE(plane, world.sketchPlaneProxy);
}

// The ids must come back in the order in which World added them, the reference plane before the
// sketch plane.
TEST_F(Planes, AllElementsInOrderAndEmptyForAnEmptySketch) {
  Ref<clr::IList<ElementIdProxy>> ids = SketchProxy::GetAllElements(world.sketchProxy);
  ASSERT_TRUE(ids);
  // ASSERT, because the two lines after it index into the list.
  ASSERT_EQ(ids->get_Count(), 2);
  EXPECT_EQ(ElementIdProxy::get_Value(ids->get_Item(0)), world.refPlane->getId().asInt64());
  EXPECT_EQ(ElementIdProxy::get_Value(ids->get_Item(1)), world.sketchPlane->getId().asInt64());

  Ref<clr::IList<ElementIdProxy>> none =
      SketchProxy::GetAllElements(wrap<SketchProxy>(world.bareSketch, false));
  ASSERT_TRUE(none);
  // An empty sketch gives an empty list and not a null handle, so callers can loop without a
  // check.
  EXPECT_EQ(none->get_Count(), 0);
  EXPECT_EQ(ElementIdProxy::get_Value(SketchProxy::get_OwnerId(world.sketchProxy)),
            world.refPlane->getId().asInt64());
}

// The arguments are converted from left to right. The first half shows that a null plane is
// reported when the document is fine; the second makes both bad to see which comes first.
TEST_F(Planes, CreateConvertsTheDocumentBeforeRejectingTheNullPlane) {
  FaultInjector::CallRecorder recorder;
  try {
    SketchPlaneProxy::Create(world.document, Ref<PlaneProxy>());
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "plane");
  }
  // A document that cannot be converted fails first, so the document is converted first.
  Ref<DocumentProxy> closed = clr::gcnew<DocumentProxy>(world.doc);
  // Only this second proxy is closed; the document and the proxy held by the World remain usable.
  closed->Dispose();
  try {
    SketchPlaneProxy::Create(closed, Ref<PlaneProxy>());
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    // Catching this type separately turns the wrong order into a clear message instead of an
    // unexpected exception.
    FAIL() << "the null plane was reported before the document was converted";
  } catch (const InvalidObjectExceptionProxy&) {
  }
  EXPECT_EQ(recorder.total(), 0);
}

// All three overloads must add the new sketch plane to the document and return a proxy that does
// not own it.
TEST_F(Planes, CreateBorrowsTheNewSketchPlaneFromTheDocument) {
  const int32_t before = world.doc->getElementCount();
  const std::vector<std::function<Ref<SketchPlaneProxy>()>> creators = {
      [&] { return SketchPlaneProxy::Create(world.document, world.plane); },
      [&] { return SketchPlaneProxy::Create(world.document, world.reference); },
      [&] { return SketchPlaneProxy::Create(world.document, world.datumId); },
  };
  for (const auto& create : creators) {
    Ref<SketchPlaneProxy> made = create();
    ASSERT_TRUE(made);
    // Taken before the disposal, because the proxy will no longer give it out afterwards, while
    // the document keeps the object alive.
    SketchPlane* native = made->getNativeObjectAsSketchPlane();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(world.doc->getElement(native->getId()), native);
    made->Dispose();
    // Borrowed: the document still holds it.
    EXPECT_EQ(world.doc->getElement(native->getId()), native);
  }
  // One element for each of the three overloads, and no others added or removed along the way.
  EXPECT_EQ(world.doc->getElementCount(), before + 3);
  // The plane and the reference stay with their proxies.
  EXPECT_NE(world.plane->getNativeObjectAsPlane(), nullptr);
}

// GetPlane must return a plane with a life of its own, not a view into the reference plane's data.
TEST_F(Planes, PlaneOfAReferencePlaneOutlivesItsProxy) {
  Ref<PlaneProxy> plane = ReferencePlaneProxy::GetPlane(world.referencePlane);
  ASSERT_TRUE(plane);
  // Disposes and drops the source proxy before the plane is read, so a plane that depended on it
  // would fail below.
  world.referencePlane->Dispose();
  world.referencePlane = nullptr;
  const Plane* native = plane->getNativeObjectAsPlane();
  EXPECT_EQ(native->getOrigin(), XYZ(0, 0, 0));
  // The plane's X direction runs from the bubble end (0, 0, 0) to the free end (0, 5, 0), a vector
  // of length 5 that becomes (0, 1, 0) as a unit vector. The tolerance allows for rounding in that
  // division.
  EXPECT_NEAR(native->getXVec().y, 1.0, 1e-12);
  plane->Dispose();
  EXPECT_THROW(plane->getNativeObjectAsPlane(), InvalidObjectExceptionProxy);
}

TEST_F(Planes, SketchPlaneHandsOutAPlaneAndAReferenceOfItsOwn) {
  Ref<PlaneProxy> plane = SketchPlaneProxy::GetPlane(world.sketchPlaneProxy);
  ASSERT_TRUE(plane);
  // A different address shows that the proxy holds its own plane, so changing or disposing it
  // cannot affect the sketch plane in the document.
  EXPECT_NE(plane->getNativeObjectAsPlane(), &world.sketchPlane->plane());
  EXPECT_EQ(plane->getNativeObjectAsPlane()->getNormal(), XYZ(0, 0, 1));
  Ref<ReferenceProxy> reference = SketchPlaneProxy::GetPlaneReference(world.sketchPlaneProxy);
  ASSERT_TRUE(reference);
  // The reference carries the sketch plane's own id and so points back at the element it was taken
  // from.
  EXPECT_EQ(reference->getNativeObjectAsPick()->getElementId(), world.sketchPlane->getId());
  EXPECT_TRUE(SketchPlaneProxy::get_IsSuitableForModelElements(world.sketchPlaneProxy));
}

TEST_F(Planes, ReferenceOfAPlaneOutsideADocumentIsNull) {
  // Created on the stack and not through a document, which is the case where there is nothing to
  // refer to; the proxy therefore has to borrow it.
  RefPlane loose(XYZ(0, 0, 0), XYZ(1, 0, 0));
  Ref<ReferencePlaneProxy> proxy = wrap<ReferencePlaneProxy>(&loose, false);
  EXPECT_FALSE(ReferencePlaneProxy::GetReference(proxy));
  // The same member on a plane that is in a document gives a real reference, so the null above
  // comes from the missing document.
  Ref<ReferenceProxy> reference = ReferencePlaneProxy::GetReference(world.referencePlane);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->getNativeObjectAsPick()->getElementId(), world.refPlane->getId());
}

TEST_F(Planes, NullDirectionLeavesThePlaneUnchanged) {
  // Both values are saved first: a setter that changed the plane before checking its argument
  // would move the free end as well as the direction.
  const XYZ direction = point(ReferencePlaneProxy::get_Direction(world.referencePlane));
  const XYZ freeEnd = world.refPlane->getFreeEnd();
  try {
    ReferencePlaneProxy::set_Direction(world.referencePlane, Ref<XYZProxy>());
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "newDir");
  }
  EXPECT_EQ(point(ReferencePlaneProxy::get_Direction(world.referencePlane)), direction);
  EXPECT_EQ(world.refPlane->getFreeEnd(), freeEnd);

  // A valid direction does take effect, which proves that the unchanged values above are due to
  // the null and not to a setter that does nothing.
  ReferencePlaneProxy::set_Direction(world.referencePlane, clr::gcnew<XYZProxy>(1.0, 0.0, 0.0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_Direction(world.referencePlane)), XYZ(1, 0, 0));
}

TEST_F(Planes, EndsAndFlipReachTheNativePlane) {
  // The new ends keep the plane's direction along Y, and both differ from the World's values, so a
  // setter without effect would be noticed.
  ReferencePlaneProxy::set_BubbleEnd(world.referencePlane, clr::gcnew<XYZProxy>(0.0, -1.0, 0.0));
  ReferencePlaneProxy::set_FreeEnd(world.referencePlane, clr::gcnew<XYZProxy>(0.0, 9.0, 0.0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_BubbleEnd(world.referencePlane)), XYZ(0, -1, 0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_FreeEnd(world.referencePlane)), XYZ(0, 9, 0));
  const XYZ normal = point(ReferencePlaneProxy::get_Normal(world.referencePlane));
  ReferencePlaneProxy::Flip(world.referencePlane);
  const XYZ flipped = point(ReferencePlaneProxy::get_Normal(world.referencePlane));
  // Flipping must reverse the normal exactly, each component with its sign changed.
  EXPECT_EQ(flipped, XYZ(-normal.x, -normal.y, -normal.z));
}

}  // namespace
