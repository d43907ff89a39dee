// The members of leaders, reference planes, sketch planes and sketches: every member through
// every failure it can meet, then the ownership and ordering cases one at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
#include "runtime/RuntimeMap.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxyConvertor;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;

// Expected when the proxy itself has been disposed. The next constant is for a proxy that is still
// intact but whose native object is gone, so the two tell a test which side failed.
const std::string kManagedObjectFailure = "The managed object is not valid.";
const std::string kNativeObjectFailure =
    "The referenced object is not valid, possibly because it has been deleted from the database, or its "
    "creation was undone.";
const std::string kInternalFailure = "An unidentified native exception was thrown by internal Zarpo code.";

// A null string turns into the text "<null>", so a missing message or name shows up as a readable
// mismatch instead of a null dereference.
std::string utf8(const Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

// Wraps a native object the way a member's result does: the most specific registered proxy.
template <class P, class N>
Ref<P> wrap(N* native, bool owned) {
  // The creator is looked up for this native object and then called on the same pointer. With
  // owned true the proxy becomes responsible for deleting the object; with false the caller or the
  // document keeps that duty and must not let the proxy delete it.
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator<N>(native)(native, owned).template as<P>();
}

// Copies the proxy's coordinates into a native value, so tests can compare whole points with the
// native side.
XYZ point(const Ref<XYZProxy>& p) {
  return XYZ(XYZProxy::get_X(p), XYZProxy::get_Y(p), XYZProxy::get_Z(p));
}

// An application with one document holding a reference plane, a sketch plane, a sketch drawn on
// it and a sketch with neither plane nor elements; a leader owned by its proxy. The application
// goes only after pending finalizers have run.
struct World {
  // Order matters throughout: the sketch needs the ids of both planes, and each proxy needs its
  // native object to exist first.
  World() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString(L"Leaders and planes"));
    refPlane = doc->create<RefPlane>(XYZ(0, 0, 0), XYZ(0, 5, 0));
    sketchPlane = doc->create<SketchPlane>(Plane(XYZ(0, 0, 0), XYZ(0, 0, 1)));
    // The first id is the plane the sketch lies on and the second its owner, so get_OwnerId is
    // expected to return the reference plane's id.
    sketch = doc->create<Sketch>(sketchPlane->getId(), refPlane->getId());
    // The order of these two calls is the order in which GetAllElements is expected to list the
    // ids: reference plane, then sketch plane.
    sketch->addElementId(refPlane->getId());
    sketch->addElementId(sketchPlane->getId());
    bareSketch = doc->create<Sketch>();

    document = clr::gcnew<DocumentProxy>(doc);
    // The conversion empties the Owner and leaves the leader to its proxy, so nothing here may
    // delete it afterwards.
    Owner<Leader> handedOver(new Leader(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 1, 0)));
    InternalAPITypeConverter::NativeToManaged(handedOver, leader);
    // The document owns these elements, so their proxies are made unowned; an owning proxy would
    // delete an element the document still holds.
    referencePlane = wrap<ReferencePlaneProxy>(refPlane, false);
    sketchPlaneProxy = wrap<SketchPlaneProxy>(sketchPlane, false);
    sketchProxy = wrap<SketchProxy>(sketch, false);
    // Allocated here with no other holder, so this proxy has to own the plane.
    plane = clr::gcnew<PlaneProxy>(new Plane(XYZ(0, 0, 3), XYZ(0, 0, 1)), true);
    // Works only because the reference plane sits in a document; for a plane outside one,
    // GetReference returns null.
    reference = ReferencePlaneProxy::GetReference(referencePlane);
    datumId = clr::gcnew<ElementIdProxy>(refPlane->getId());
    xyz = clr::gcnew<XYZProxy>(3.0, 2.0, 0.0);
  }
  // Members are destroyed only after this body has run, which would be after the application is
  // gone. The proxies are therefore dropped by hand first, then their finalizers are waited for,
  // and the application goes last.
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

  std::unique_ptr<ZarpoApplication> app;
  // Raw pointers to what the application and its document hold. They are valid until app is reset
  // and are never deleted here.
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

using Call = std::function<void(World&)>;

// The name must equal the one the member reports in its ArgumentNullExceptionProxy, as the test
// compares them exactly.
struct NullArgument {
  std::string name;
  Call call;  // the member with a valid receiver and that one argument null
};

// One row drives several tests: call for success and injected failures, callOnNullReceiver for a
// missing receiver, and nullArguments for one case per nullable argument.
struct MemberRow {
  std::string function;  // qualified, as failures name it
  // Filled in by the function that builds the table, and compared with the file name a failure
  // carries.
  std::string unit;
  std::string shortName;  // empty for a static function
  // Used both to arm a fault and to count calls, so a misspelt name would make the success test
  // count 0 instead of 1.
  std::string native;     // what the member calls, as the injector knows it
  Call call;
  // Left empty for static functions. Calling an empty std::function throws std::bad_function_call,
  // so only rows that pass through instanceRows may use it.
  Call callOnNullReceiver;
  std::vector<NullArgument> nullArguments;
};

// Lets GoogleTest print a failing parameter as the member's name rather than as a dump of its
// bytes.
std::ostream& operator<<(std::ostream& os, const MemberRow& row) {
  return os << row.function;
}

// Builds the row of an instance member. The receiver is a pointer to a World member, not a proxy,
// because rows are built before any World exists; each call looks the proxy up in the World it is
// given.
template <class P>
MemberRow member(std::string name, std::string native, Ref<P> World::*receiver,
                 std::function<void(World&, const Ref<P>&)> body,
                 std::vector<std::pair<std::string, std::function<void(World&, const Ref<P>&)>>> nulls = {}) {
  const std::string qualified(P::kClass.view());
  // Takes what follows the last "::", so the class name must be qualified. A name ending in
  // "::LeaderProxy" gives "LeaderProxy" here, and dropping the five characters of "Proxy" below
  // leaves "Leader", the name expected for a null receiver.
  const std::string shortName = qualified.substr(qualified.rfind("::") + 2, std::string::npos);
  MemberRow row;
  row.function = qualified + "::" + name;
  row.shortName = shortName.substr(0, shortName.size() - 5);
  row.native = std::move(native);
  // Captures by value because the row outlives this function's parameters.
  row.call = [receiver, body](World& w) { body(w, w.*receiver); };
  // Runs the same body with an empty reference as receiver, so the arguments stay valid and the
  // receiver is the only thing wrong.
  row.callOnNullReceiver = [body](World& w) { body(w, Ref<P>()); };
  // Each of these bodies gets the valid receiver and supplies the null argument itself, which
  // keeps the receiver from being the cause of the failure.
  for (auto& [argName, nullBody] : nulls)
    row.nullArguments.push_back({argName, [receiver, nullBody](World& w) { nullBody(w, w.*receiver); }});
  return row;
}

// A static function has no receiver, so shortName and callOnNullReceiver stay empty. The empty
// shortName is what instanceRows filters on.
template <class P>
MemberRow staticMember(std::string name, std::string native, Call body, std::vector<NullArgument> nulls) {
  MemberRow row;
  row.function = std::string(P::kClass.view()) + "::" + name;
  row.native = std::move(native);
  row.call = std::move(body);
  row.nullArguments = std::move(nulls);
  return row;
}

std::vector<MemberRow> leaderRows() {
  using P = LeaderProxy;
  using Body = std::function<void(World&, const Ref<P>&)>;
  // A typed null, copied into the lambdas below so that they do not depend on this local after the
  // function returns.
  const Ref<XYZProxy> none;
  std::vector<MemberRow> rows = {
      member<P>("End::get", "Leader::getEndPoint", &World::leader,
                Body([](World&, auto& s) { P::get_End(s); })),
      member<P>("End::set", "Leader::setEndPoint", &World::leader,
                Body([](World& w, auto& s) { P::set_End(s, w.xyz); }),
                {{"xyz", [none](World&, auto& s) { P::set_End(s, none); }}}),
      member<P>("Elbow::get", "Leader::getElbowPoint", &World::leader,
                Body([](World&, auto& s) { P::get_Elbow(s); })),
      member<P>("Elbow::set", "Leader::setElbowPoint", &World::leader,
                Body([](World& w, auto& s) { P::set_Elbow(s, w.xyz); }),
                {{"xyz", [none](World&, auto& s) { P::set_Elbow(s, none); }}}),
      member<P>("Anchor::get", "Leader::getAnchorPoint", &World::leader,
                Body([](World&, auto& s) { P::get_Anchor(s); })),
      member<P>("LeaderShape::get", "Leader::getLeaderShape", &World::leader,
                Body([](World&, auto& s) { P::get_LeaderShape(s); })),
  };
  // The members of this table share one source unit, so it is set once here rather than in each
  // row.
  for (auto& row : rows) row.unit = "gensrc/elements/APILeaderProxy.cpp";
  return rows;
}

std::vector<MemberRow> referencePlaneRows() {
  using P = ReferencePlaneProxy;
  using Body = std::function<void(World&, const Ref<P>&)>;
  const Ref<XYZProxy> none;
  // Names the World member to use later; no World exists yet when this table is built.
  Ref<P> World::*r = &World::referencePlane;
  // The setters pass the points World builds its plane from, (0,0,0) and (0,5,0), and the
  // direction (0,1,0), which is the unit vector from the first to the second. The success test
  // therefore hands the plane consistent geometry.
  std::vector<MemberRow> rows = {
      member<P>("BubbleEnd::get", "RefPlane::getBubbleEnd", r,
                Body([](World&, auto& s) { P::get_BubbleEnd(s); })),
      member<P>("BubbleEnd::set", "RefPlane::setBubbleEnd", r,
                Body([](World&, auto& s) { P::set_BubbleEnd(s, clr::gcnew<XYZProxy>(0.0, 0.0, 0.0)); }),
                {{"newBubbleEnd", [none](World&, auto& s) { P::set_BubbleEnd(s, none); }}}),
      member<P>("FreeEnd::get", "RefPlane::getFreeEnd", r, Body([](World&, auto& s) { P::get_FreeEnd(s); })),
      member<P>("FreeEnd::set", "RefPlane::setFreeEnd", r,
                Body([](World&, auto& s) { P::set_FreeEnd(s, clr::gcnew<XYZProxy>(0.0, 5.0, 0.0)); }),
                {{"newFreeEnd", [none](World&, auto& s) { P::set_FreeEnd(s, none); }}}),
      member<P>("Normal::get", "RefPlane::getNormal", r, Body([](World&, auto& s) { P::get_Normal(s); })),
      member<P>("Direction::get", "RefPlane::getDirection", r,
                Body([](World&, auto& s) { P::get_Direction(s); })),
      member<P>("Direction::set", "RefPlane::setDirection", r,
                Body([](World&, auto& s) { P::set_Direction(s, clr::gcnew<XYZProxy>(0.0, 1.0, 0.0)); }),
                {{"newDir", [none](World&, auto& s) { P::set_Direction(s, none); }}}),
      member<P>("GetPlane", "RefPlane::getPlaneForAPI", r, Body([](World&, auto& s) { P::GetPlane(s); })),
      member<P>("GetReference", "RefPlane::getReference", r,
                Body([](World&, auto& s) { P::GetReference(s); })),
      member<P>("Flip", "RefPlane::flip", r, Body([](World&, auto& s) { P::Flip(s); })),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APIReferencePlaneProxy.cpp";
  return rows;
}

std::vector<MemberRow> sketchPlaneRows() {
  using P = SketchPlaneProxy;
  using Body = std::function<void(World&, const Ref<P>&)>;
  Ref<P> World::*r = &World::sketchPlaneProxy;
  const Ref<DocumentProxy> noDocument;
  // The three Create rows share a function name and a native name; the type of the second argument
  // picks the overload, so even a null there must be typed. When the document is null the second
  // argument stays valid, and the other way round, so just one argument can be blamed.
  std::vector<MemberRow> rows = {
      member<P>("IsSuitableForModelElements::get", "SketchPlane::getIsSuitableForModelElements", r,
                Body([](World&, auto& s) { P::get_IsSuitableForModelElements(s); })),
      staticMember<P>("Create", "SketchPlane::create", [](World& w) { P::Create(w.document, w.plane); },
                      {{"document", [noDocument](World& w) { P::Create(noDocument, w.plane); }},
                       {"plane", [](World& w) { P::Create(w.document, Ref<PlaneProxy>()); }}}),
      staticMember<P>(
          "Create", "SketchPlane::create", [](World& w) { P::Create(w.document, w.reference); },
          {{"document", [noDocument](World& w) { P::Create(noDocument, w.reference); }},
           {"planarFaceReference", [](World& w) { P::Create(w.document, Ref<ReferenceProxy>()); }}}),
      staticMember<P>("Create", "SketchPlane::create", [](World& w) { P::Create(w.document, w.datumId); },
                      {{"document", [noDocument](World& w) { P::Create(noDocument, w.datumId); }},
                       {"datumId", [](World& w) { P::Create(w.document, Ref<ElementIdProxy>()); }}}),
      member<P>("GetPlane", "SketchPlane::getPlane", r, Body([](World&, auto& s) { P::GetPlane(s); })),
      member<P>("GetPlaneReference", "SketchPlane::getPlaneReference", r,
                Body([](World&, auto& s) { P::GetPlaneReference(s); })),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APISketchPlaneProxy.cpp";
  return rows;
}

std::vector<MemberRow> sketchRows() {
  using P = SketchProxy;
  using Body = std::function<void(World&, const Ref<P>&)>;
  Ref<P> World::*r = &World::sketchProxy;
  // These members take no arguments besides the receiver, so the table adds nothing to the null
  // argument cases.
  std::vector<MemberRow> rows = {
      member<P>("SketchPlane::get", "Sketch::getSketchPlane", r,
                Body([](World&, auto& s) { P::get_SketchPlane(s); })),
      member<P>("OwnerId::get", "Sketch::getSketchOwnerId", r,
                Body([](World&, auto& s) { P::get_OwnerId(s); })),
      member<P>("GetAllElements", "Sketch::getAllElements", r,
                Body([](World&, auto& s) { P::GetAllElements(s); })),
  };
  for (auto& row : rows) row.unit = "gensrc/elements/APISketchProxy.cpp";
  return rows;
}

// Joins the tables in a fixed order, which sets the index in each test name. With the tables above
// that is 6 + 10 + 6 + 3 = 25 rows, and each call builds them anew.
std::vector<MemberRow> allRows() {
  std::vector<MemberRow> rows;
  for (auto part : {leaderRows(), referencePlaneRows(), sketchPlaneRows(), sketchRows()})
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

std::vector<MemberRow> instanceRows() {
  std::vector<MemberRow> rows;
  // The vector returned by allRows lives until the loop ends and belongs to nobody else, so its
  // rows can be moved from. The three static Create rows are dropped, leaving 22.
  for (MemberRow& row : allRows())
    if (!row.shortName.empty()) rows.push_back(std::move(row));
  return rows;
}

// One case per member and null reference argument.
struct NullArgumentCase {
  // The whole row is kept because the test also looks for the member's full name in the failure
  // message.
  MemberRow member;
  NullArgument argument;
};

std::ostream& operator<<(std::ostream& os, const NullArgumentCase& c) {
  return os << c.member.function << " " << c.argument.name;
}

// Rows without nullable arguments add no case. The tables give 2 from leaders, 3 from reference
// planes and 6 from the Create overloads, 11 in all.
std::vector<NullArgumentCase> nullArgumentCases() {
  std::vector<NullArgumentCase> cases;
  for (const MemberRow& row : allRows())
    for (const NullArgument& argument : row.nullArguments) cases.push_back({row, argument});
  return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// The namespace prefix is cut (sizeof counts the terminating zero, hence the minus one) and colons
// are replaced: LeaderProxy::End::get at index 0 becomes LeaderProxy__End__get_0. The index keeps
// the three Create rows apart.
std::string caseName(const std::string& function, size_t index) {
  std::string name = function.substr(sizeof("Quandrel::Zarpo::Proxy::DB::") - 1);
  for (char& c : name)
    if (c == ':') c = '_';
  return name + "_" + std::to_string(index);
}

template <class Param>
class InWorld : public ::testing::TestWithParam<Param> {
 protected:
  // Declared before world, so it is constructed first and destroyed last, after World has been
  // torn down.
  FaultInjector::Guard faults;
  World world;
};

using MemberFailures = InWorld<MemberRow>;
using NullReceiver = InWorld<MemberRow>;
using NullArguments = InWorld<NullArgumentCase>;

TEST_P(MemberFailures, SucceedsWhenNothingFails) {
  const MemberRow& row = GetParam();
  // Started only now, after World is built: its constructor calls GetReference itself, and that
  // call must not add to the single one expected of the row.
  FaultInjector::CallRecorder recorder;
  EXPECT_NO_THROW(row.call(world));
  EXPECT_EQ(recorder.count(row.native), 1);
}

// The expected proxy class is not written down here; the convertor is asked what it makes of an
// equal exception, and the member must produce the same class.
TEST_P(MemberFailures, NativeApplicationExceptionBecomesTheConvertorsProxy) {
  const MemberRow& row = GetParam();
  FaultInjector::armApplicationException(row.native, L"The database refused.");
  const ApplicationException sample(L"The database refused.");
  const std::unique_ptr<ApplicationExceptionProxy> expected =
      ExceptionProxyConvertor::GenerateAPIException(sample);
  try {
    row.call(world);
    FAIL() << "no failure";
  } catch (const ExceptionProxy& e) {
    // typeid on a reference to a polymorphic object gives its actual class, so a proxy of a base
    // or sibling class would fail here even though the catch clause accepts it.
    EXPECT_EQ(typeid(e), typeid(*expected));
    EXPECT_EQ(utf8(e.get_Message()), "The database refused.");
    // Its identity is the native throw site's (the arming site here), not the member's.
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()),
              "tests/members_leaders_planes/LeaderPlaneMembersTest.cpp");
  }
}

// A native failure that is not an ApplicationException must lose its own text, "segment violation"
// here, and come out with the fixed internal message. Unlike the case above, the identity it
// carries is the member's own.
TEST_P(MemberFailures, OtherNativeExceptionIsAnInternalErrorOfTheMember) {
  const MemberRow& row = GetParam();
  FaultInjector::armNativeCrash(row.native, "segment violation");
  try {
    row.call(world);
    FAIL() << "no failure";
  } catch (const InternalExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), row.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), row.unit);
  }
}

// A null receiver is reported like a null argument, under the short class name, for example
// "Leader" for LeaderProxy.
TEST_P(NullReceiver, NamesTheClassWithoutANativeCall) {
  const MemberRow& row = GetParam();
  FaultInjector::CallRecorder recorder;
  try {
    row.callOnNullReceiver(world);
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), row.shortName);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), row.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), row.unit);
    EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  }
  // Zero recorded calls shows the check runs before anything native is touched.
  EXPECT_EQ(recorder.total(), 0);
}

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
  EXPECT_EQ(recorder.total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MemberFailures, ::testing::ValuesIn(allRows()),
                         [](const auto& info) { return caseName(info.param.function, info.index); });
// Uses instanceRows, not allRows, because static rows have no null receiver call to run.
INSTANTIATE_TEST_SUITE_P(Table, NullReceiver, ::testing::ValuesIn(instanceRows()),
                         [](const auto& info) { return caseName(info.param.function, info.index); });
INSTANTIATE_TEST_SUITE_P(Table, NullArguments, ::testing::ValuesIn(nullArgumentCases()),
                         [](const auto& info) {
                           // The argument name is appended to tell cases of one member apart in
                           // the output, as in LeaderProxy__End__set_0_xyz.
                           return caseName(info.param.member.function, info.index) + "_" +
                                  info.param.argument.name;
                         });

// ---------------------------------------------------------------------------------------------
// Leaders.

class Leaders : public ::testing::Test {
 protected:
  FaultInjector::Guard faults;
  World world;
};

TEST_F(Leaders, HandedOverLeaderIsOwnedAndFreedAtOnceByDispose) {
  // Taken after World has made its own leader, so the test compares differences and not absolute
  // counts.
  const int32_t before = Leader::liveCount();
  Owner<Leader> handedOver(new Leader(XYZ(0, 0, 0), XYZ(1, 0, 0), XYZ(4, 0, 0)));
  Ref<LeaderProxy> leader;
  InternalAPITypeConverter::NativeToManaged(handedOver, leader);
  ASSERT_TRUE(leader);
  EXPECT_FALSE(handedOver);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(leader));
  EXPECT_EQ(point(LeaderProxy::get_End(leader)).x, 4.0);
  EXPECT_EQ(Leader::liveCount(), before + 1);

  // The count must drop right here, without waiting for a finalizer.
  leader->Dispose();
  EXPECT_EQ(Leader::liveCount(), before);
  EXPECT_FALSE(LeaderProxy::get_IsValidObject(leader));
  try {
    LeaderProxy::get_End(leader);
    FAIL() << "no failure";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
  }
  // Dropping the disposed proxy and running finalizers must not free the leader a second time, so
  // the count has to stay where Dispose left it.
  leader = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Leader::liveCount(), before);
}

// The proxy does not own this leader, so the test deletes it itself. The proxy must then notice
// that its native object is gone and say so with the native message, not the one for a disposed
// proxy.
TEST_F(Leaders, WatchingLeaderFollowsTheNativeLeader) {
  Leader* native = new Leader(XYZ(0, 0, 0), XYZ(1, 1, 0), XYZ(2, 2, 0));
  Ref<LeaderProxy> watching = wrap<LeaderProxy>(native, false);
  ASSERT_TRUE(watching);
  EXPECT_TRUE(LeaderProxy::get_IsValidObject(watching));
  EXPECT_EQ(point(LeaderProxy::get_Elbow(watching)).y, 1.0);

  delete native;
  EXPECT_FALSE(LeaderProxy::get_IsValidObject(watching));
  const std::vector<std::function<void()>> getters = {
      [&] { LeaderProxy::get_End(watching); },
      [&] { LeaderProxy::get_Elbow(watching); },
      [&] { LeaderProxy::get_Anchor(watching); },
      [&] { LeaderProxy::get_LeaderShape(watching); },
  };
  for (const auto& get : getters) {
    try {
      get();
      // ADD_FAILURE does not return from the test, so the remaining getters are still tried; FAIL
      // would stop at the first.
      ADD_FAILURE() << "no failure";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
    }
  }
}

// Both the leader and the point are bad here, so which exception arrives shows which check comes
// first.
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
  // Covers both attempts above: neither may reach a native function.
  EXPECT_EQ(recorder.total(), 0);
}

TEST_F(Leaders, SetPointsReachTheNativeLeader) {
  // The proxy made next owns this leader. The raw pointer is kept only to look at the native side
  // and is valid as long as that proxy holds the leader.
  Leader* native = new Leader();
  Ref<LeaderProxy> leader = wrap<LeaderProxy>(native, true);
  LeaderProxy::set_End(leader, clr::gcnew<XYZProxy>(5.0, 6.0, 0.0));
  LeaderProxy::set_Elbow(leader, clr::gcnew<XYZProxy>(2.0, 3.0, 0.0));
  EXPECT_EQ(native->getEnd(), XYZ(5, 6, 0));
  EXPECT_EQ(native->getElbow(), XYZ(2, 3, 0));
  EXPECT_EQ(point(LeaderProxy::get_End(leader)), XYZ(5, 6, 0));
  EXPECT_EQ(point(LeaderProxy::get_Anchor(leader)), native->getAnchor());
}

// Needs no World, since these leaders belong to no document and each is owned by its own proxy.
class LeaderShapes : public ::testing::TestWithParam<int32_t> {};

TEST_P(LeaderShapes, ShapeIsTheNativeValueUnchecked) {
  Ref<LeaderProxy> leader = wrap<LeaderProxy>(new Leader(), true);
  leader->getNativeObjectAsLeader()->setLeaderShape(static_cast<LeaderShape::Enum>(GetParam()));
  // The number must come back just as it went in, -1 and 1000 included, so a getter that rejected
  // or remapped values would fail.
  EXPECT_EQ(static_cast<int32_t>(LeaderProxy::get_LeaderShape(leader)), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, LeaderShapes, ::testing::Values(0, 1, 2, 3, -1, 1000));

// ---------------------------------------------------------------------------------------------
// Reference planes, sketch planes, sketches.

class Planes : public ::testing::Test {
 protected:
  FaultInjector::Guard faults;
  World world;
};

// A sketch with no plane is an ordinary case: the getter returns null and does not throw.
TEST_F(Planes, SketchWithoutPlaneGivesNull) {
  Ref<SketchProxy> bare = wrap<SketchProxy>(world.bareSketch, false);
  EXPECT_FALSE(SketchProxy::get_SketchPlane(bare));
  // With a plane, the proxy borrows the document's sketch plane.
  Ref<SketchPlaneProxy> plane = SketchProxy::get_SketchPlane(world.sketchProxy);
  ASSERT_TRUE(plane);
  // Same native object but a different proxy, as the next check shows. Code must not rely on proxy
  // identity to tell whether two results mean the same element.
  EXPECT_EQ(plane->getNativeObjectAsSketchPlane(), world.sketchPlane);
  EXPECT_NE(plane, world.sketchPlaneProxy);
}

TEST_F(Planes, AllElementsInOrderAndEmptyForAnEmptySketch) {
  Ref<clr::IList<ElementIdProxy>> ids = SketchProxy::GetAllElements(world.sketchProxy);
  ASSERT_TRUE(ids);
  ASSERT_EQ(ids->get_Count(), 2);
  EXPECT_EQ(ElementIdProxy::get_Value(ids->get_Item(0)), world.refPlane->getId().asInt64());
  EXPECT_EQ(ElementIdProxy::get_Value(ids->get_Item(1)), world.sketchPlane->getId().asInt64());

  Ref<clr::IList<ElementIdProxy>> none =
      SketchProxy::GetAllElements(wrap<SketchProxy>(world.bareSketch, false));
  // An empty sketch gives an empty list, not null, so a caller can read the count without a null
  // check.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->get_Count(), 0);
  EXPECT_EQ(ElementIdProxy::get_Value(SketchProxy::get_OwnerId(world.sketchProxy)),
            world.refPlane->getId().asInt64());
}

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
  closed->Dispose();
  try {
    SketchPlaneProxy::Create(closed, Ref<PlaneProxy>());
    FAIL() << "no failure";
  } catch (const ArgumentNullExceptionProxy& e) {
    // Caught separately only to give a clear message when the order of the two checks has been
    // swapped.
    FAIL() << "the null plane was reported before the document was converted";
  } catch (const InvalidObjectExceptionProxy&) {
  }
  EXPECT_EQ(recorder.total(), 0);
}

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
    // Stays usable after the proxy is disposed below, because the document owns the new sketch
    // plane.
    SketchPlane* native = made->getNativeObjectAsSketchPlane();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(world.doc->getElement(native->getId()), native);
    made->Dispose();
    // Borrowed: the document still holds it.
    EXPECT_EQ(world.doc->getElement(native->getId()), native);
  }
  // One element for each of the three overloads; disposing their proxies must not remove any.
  EXPECT_EQ(world.doc->getElementCount(), before + 3);
  // The plane and the reference stay with their proxies.
  EXPECT_NE(world.plane->getNativeObjectAsPlane(), nullptr);
}

TEST_F(Planes, PlaneOfAReferencePlaneOutlivesItsProxy) {
  Ref<PlaneProxy> plane = ReferencePlaneProxy::GetPlane(world.referencePlane);
  ASSERT_TRUE(plane);
  // Disposes only the proxy; the native reference plane stays in the document. The plane handed
  // out earlier must still be readable without that proxy.
  world.referencePlane->Dispose();
  world.referencePlane = nullptr;
  const Plane* native = plane->getNativeObjectAsPlane();
  EXPECT_EQ(native->getOrigin(), XYZ(0, 0, 0));
  // World's plane runs from (0,0,0) to (0,5,0), so its unit direction is (0,1,0). The tolerance
  // allows for rounding in the normalization.
  EXPECT_NEAR(native->getXVec().y, 1.0, 1e-12);
  plane->Dispose();
  EXPECT_THROW(plane->getNativeObjectAsPlane(), InvalidObjectExceptionProxy);
}

TEST_F(Planes, SketchPlaneHandsOutAPlaneAndAReferenceOfItsOwn) {
  Ref<PlaneProxy> plane = SketchPlaneProxy::GetPlane(world.sketchPlaneProxy);
  ASSERT_TRUE(plane);
  // A different address means the proxy has a plane of its own, so disposing that proxy leaves the
  // document's sketch plane intact.
  EXPECT_NE(plane->getNativeObjectAsPlane(), &world.sketchPlane->plane());
  EXPECT_EQ(plane->getNativeObjectAsPlane()->getNormal(), XYZ(0, 0, 1));
  Ref<ReferenceProxy> reference = SketchPlaneProxy::GetPlaneReference(world.sketchPlaneProxy);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->getNativeObjectAsPick()->getElementId(), world.sketchPlane->getId());
  EXPECT_TRUE(SketchPlaneProxy::get_IsSuitableForModelElements(world.sketchPlaneProxy));
}

TEST_F(Planes, ReferenceOfAPlaneOutsideADocumentIsNull) {
  // Lives on the stack, so the proxy below must not own it. Being declared first, it also outlives
  // that proxy.
  RefPlane loose(XYZ(0, 0, 0), XYZ(1, 0, 0));
  Ref<ReferencePlaneProxy> proxy = wrap<ReferencePlaneProxy>(&loose, false);
  EXPECT_FALSE(ReferencePlaneProxy::GetReference(proxy));
  Ref<ReferenceProxy> reference = ReferencePlaneProxy::GetReference(world.referencePlane);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->getNativeObjectAsPick()->getElementId(), world.refPlane->getId());
}

// The state is read before the rejected call and compared after it, through the proxy and on the
// native plane, so a partial change would be noticed.
TEST_F(Planes, NullDirectionLeavesThePlaneUnchanged) {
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

  // A valid direction afterwards must still take effect. It already has length one, so the exact
  // comparison holds.
  ReferencePlaneProxy::set_Direction(world.referencePlane, clr::gcnew<XYZProxy>(1.0, 0.0, 0.0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_Direction(world.referencePlane)), XYZ(1, 0, 0));
}

TEST_F(Planes, EndsAndFlipReachTheNativePlane) {
  ReferencePlaneProxy::set_BubbleEnd(world.referencePlane, clr::gcnew<XYZProxy>(0.0, -1.0, 0.0));
  ReferencePlaneProxy::set_FreeEnd(world.referencePlane, clr::gcnew<XYZProxy>(0.0, 9.0, 0.0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_BubbleEnd(world.referencePlane)), XYZ(0, -1, 0));
  EXPECT_EQ(point(ReferencePlaneProxy::get_FreeEnd(world.referencePlane)), XYZ(0, 9, 0));
  // Read after both ends have been set, so the only change between the two normals is the flip,
  // which must negate each component.
  const XYZ normal = point(ReferencePlaneProxy::get_Normal(world.referencePlane));
  ReferencePlaneProxy::Flip(world.referencePlane);
  const XYZ flipped = point(ReferencePlaneProxy::get_Normal(world.referencePlane));
  EXPECT_EQ(flipped, XYZ(-normal.x, -normal.y, -normal.z));
}

}  // namespace
