/*
 * Looks up creators for objects of a private native class tree and checks both the creator
 * returned and what the lookup leaves in the process-wide runtime map. Three creators are
 * registered during static initialisation; the tests then compare function pointers, map entries
 * and map sizes, or catch the exception of a failed lookup and examine its message and source
 * position. The map outlives each test, so sizes are compared as differences from a value read
 * just before the lookup. A test that expects new entries has to run before any other lookup of
 * the same classes in that process.
 */
#include "RuntimeMapProbe.h"

#include <basekit/AObject.h>
#include <clr/Object.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using Quandrel::Zarpo::Proxy::InternalExceptionProxy;

namespace {

// A small native tree of its own, so that no other registration of the process answers for it.
//
//   AObject
//   ├── RmShape            creator
//   │   ├── RmCircle       creator
//   │   ├── RmCurved
//   │   │   └── RmArc      creator
//   │   ├── RmStar
//   │   └── RmPolygon
//   │       └── RmTriangle
//   ├── RmUnwrapped
//   │   └── RmUnwrappedPart
//   ├── RmClassless        (no run-time class)
//   └── RmDetached         (a chain that never reaches AObject)

class RmShape : public AObject {
  A_DECLARE_RUNTIME_CLASS(RmShape)
 public:
  int tag = 0;
};
class RmCircle : public RmShape {
  A_DECLARE_RUNTIME_CLASS(RmCircle)
};
class RmCurved : public RmShape {
  A_DECLARE_RUNTIME_CLASS(RmCurved)
};
class RmArc : public RmCurved {
  A_DECLARE_RUNTIME_CLASS(RmArc)
};
class RmStar : public RmShape {
  A_DECLARE_RUNTIME_CLASS(RmStar)
};
class RmPolygon : public RmShape {
  A_DECLARE_RUNTIME_CLASS(RmPolygon)
};
class RmTriangle : public RmPolygon {
  A_DECLARE_RUNTIME_CLASS(RmTriangle)
};
class RmUnwrapped : public AObject {
  A_DECLARE_RUNTIME_CLASS(RmUnwrapped)
};
class RmUnwrappedPart : public RmUnwrapped {
  A_DECLARE_RUNTIME_CLASS(RmUnwrappedPart)
};

// The second argument links each runtime class to its parent. A lookup climbs these links and not
// the C++ inheritance, so they have to agree with the tree drawn above.
A_DEFINE_RUNTIME_CLASS(RmShape, AObject);
A_DEFINE_RUNTIME_CLASS(RmCircle, RmShape);
A_DEFINE_RUNTIME_CLASS(RmCurved, RmShape);
A_DEFINE_RUNTIME_CLASS(RmArc, RmCurved);
A_DEFINE_RUNTIME_CLASS(RmStar, RmShape);
A_DEFINE_RUNTIME_CLASS(RmPolygon, RmShape);
A_DEFINE_RUNTIME_CLASS(RmTriangle, RmPolygon);
A_DEFINE_RUNTIME_CLASS(RmUnwrapped, AObject);
A_DEFINE_RUNTIME_CLASS(RmUnwrappedPart, RmUnwrapped);

class RmClassless : public AObject {
 public:
  // The object is still an AObject to the compiler, but once constructed it has no runtime class
  // from which a lookup could start.
  RmClassless() noexcept { setRuntimeClass(nullptr); }
};

// The null parent ends the chain here: a lookup visits kDetached, then kDetachedTop, and runs out
// before AObject. The map is keyed by the addresses of these objects and keeps its entries, so
// they need static storage and must not become locals of a test.
constinit const ARuntimeClass kDetachedTop("RmDetachedTop", nullptr);
constinit const ARuntimeClass kDetached("RmDetached", &kDetachedTop);

class RmDetached : public AObject {
 public:
  RmDetached() noexcept { setRuntimeClass(&kDetached); }
};

// What the creators were asked to build.
struct CreatorCall {
  const char* creator;
  void* native;
  bool owned;
  // The defaulted comparison compares creator as a pointer, not as text. Expected calls must
  // therefore name the same array that the creator was instantiated with, such as kCircleCreator;
  // an equal string stored elsewhere would not match.
  friend bool operator==(const CreatorCall&, const CreatorCall&) = default;
};
std::vector<CreatorCall>& creatorCalls() {
  static std::vector<CreatorCall> calls;
  return calls;
}

// Stands in for a real proxy and only remembers its arguments. It records owned without acting on
// it, so a test may pass true for an object on the stack without it being deleted.
class RmTestProxy : public clr::Object {
 public:
  RmTestProxy(const char* creator, void* native, bool owned) noexcept
      : m_creator(creator), m_native(native), m_owned(owned) {}
  const char* m_creator;
  void* m_native;
  bool m_owned;
};

// Each name yields its own instantiation and so its own function address, which is what lets the
// tests tell creators apart by comparing pointers. The names are arrays with static storage
// because a string literal cannot be a template argument.
template <const char* Name>
clr::Ref<clr::Object> recordingCreator(void* native, bool owned) {
  creatorCalls().push_back({Name, native, owned});
  return clr::gcnew<RmTestProxy>(Name, native, owned);
}

constexpr char kShapeCreator[] = "ShapeProxy_RmShape_Creator";
constexpr char kCircleCreator[] = "CircleProxy_RmCircle_Creator";
constexpr char kArcCreator[] = "ArcProxy_RmArc_Creator";

// These stand above the registrations because the objects of one source unit are initialised in
// the order of their definition.
const APIObjectCreator ShapeProxy_RmShape_Creator = &recordingCreator<kShapeCreator>;
const APIObjectCreator CircleProxy_RmCircle_Creator = &recordingCreator<kCircleCreator>;
const APIObjectCreator ArcProxy_RmArc_Creator = &recordingCreator<kArcCreator>;

// Constructing these objects registers the creators before any test runs. RmCurved, RmStar,
// RmPolygon, RmTriangle and both unwrapped classes are left without one, which supplies the cases
// that climb to a base or fail.
const InternalAPIMapsInitializer registerShape(RmShape::s_GetARunTimeClass(), ShapeProxy_RmShape_Creator);
const InternalAPIMapsInitializer registerCircle(RmCircle::s_GetARunTimeClass(), CircleProxy_RmCircle_Creator);
const InternalAPIMapsInitializer registerArc(RmArc::s_GetARunTimeClass(), ArcProxy_RmArc_Creator);

class RuntimeMapTest : public ::testing::Test {
 protected:
  // The list is static and carries over from test to test. A test that calls a creator itself must
  // clear the list again before it ends, because TearDown expects it to be empty.
  void SetUp() override { creatorCalls().clear(); }
  // The lookup itself never builds a proxy.
  void TearDown() override { EXPECT_TRUE(creatorCalls().empty()); }

  static corebrix::runtime_map_detail::RuntimeMap& map() { return processRuntimeMap(); }
  static uint32_t mapSize() { return map().size(); }
  // The entry of rc, without the insertion the subscript makes; nullopt when absent.
  static std::optional<APIObjectCreator> entry(const ARuntimeClass* rc) {
    if (map().size() == 0) return std::nullopt;
    auto& tree = map()._tree();
    auto it = tree.find(rc);
    if (it == tree.end()) return std::nullopt;
    // The result has two levels: nullopt means the map has no entry for rc, while an optional
    // holding a null creator means a lookup passed through rc and found nothing there. The tests
    // depend on this difference.
    return it->second;
  }
};

// ---- a class with its own creator ----

struct PointerCase {
  const char* name;
  // A plain function pointer, so the lambdas below capture nothing and receive the circle as an
  // argument. They differ only in the static pointer type they hand to the lookup.
  APIObjectCreator (*lookup)(RmCircle&);
};

class OwnCreatorTest : public RuntimeMapTest, public ::testing::WithParamInterface<PointerCase> {};

// Looked up through the pointer class each caller may hold, down to the root class.
TEST_P(OwnCreatorTest, ReturnsTheClassesOwnCreatorWithoutGrowingTheMap) {
  RmCircle circle;
  // The entry of RmCircle comes from its registration, so a direct hit has nothing to insert and
  // the size must stay as it is.
  const uint32_t before = mapSize();
  EXPECT_EQ(GetParam().lookup(circle), CircleProxy_RmCircle_Creator);
  EXPECT_EQ(mapSize(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, OwnCreatorTest,
    ::testing::Values(PointerCase{"OwnClass",
                                  [](RmCircle& c) {
                                    return InternalAPIObjectRuntimeMap::getAPIObjectCreator(&c);
                                  }},
                      PointerCase{"BaseClass",
                                  [](RmCircle& c) {
                                    RmShape* shape = &c;
                                    // The static type here is RmShape, which has a creator of its
                                    // own. Getting the circle's creator back shows that the
                                    // object's runtime class decides, not the pointer type.
                                    return InternalAPIObjectRuntimeMap::getAPIObjectCreator(shape);
                                  }},
                      PointerCase{"RootClass",
                                  [](RmCircle& c) {
                                    AObject* object = &c;
                                    return InternalAPIObjectRuntimeMap::getAPIObjectCreator(object);
                                  }},
                      PointerCase{"ConstBaseClass",
                                  [](RmCircle& c) {
                                    const RmShape* shape = &c;
                                    return InternalAPIObjectRuntimeMap::getAPIObjectCreator(shape);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Found at the first access: the walk never reaches the base, which therefore gains no entry.
TEST_F(RuntimeMapTest, OwnCreatorStopsAtTheFirstAccess) {
  RmArc arc;
  // Without this precondition the last expectation would prove nothing, since an entry left by an
  // earlier walk would look the same as one made by this lookup.
  ASSERT_FALSE(entry(RmCurved::s_GetARunTimeClass()));
  RmShape* shape = &arc;
  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(shape), ArcProxy_RmArc_Creator);
  EXPECT_FALSE(entry(RmCurved::s_GetARunTimeClass()));
}

// The creator found builds from the address exactly as the caller had it.
TEST_F(RuntimeMapTest, CreatorReceivesTheCallersAddress) {
  RmCircle circle;
  RmShape* shape = &circle;
  APIObjectCreator creator = InternalAPIObjectRuntimeMap::getAPIObjectCreator(shape);
  ASSERT_TRUE(creator);
  clr::Ref<clr::Object> proxy = creator(shape, true);
  ASSERT_TRUE(proxy.as<RmTestProxy>());
  EXPECT_EQ(proxy.as<RmTestProxy>()->m_native, static_cast<void*>(shape));
  // Exactly one call is expected, with the address and the ownership flag passed through
  // unchanged.
  EXPECT_EQ(creatorCalls(), (std::vector<CreatorCall>{{kCircleCreator, shape, true}}));
  creatorCalls().clear();
}

// ---- a class below its creator ----

TEST_F(RuntimeMapTest, ClassWithoutCreatorGetsItsBasesAndANullEntry) {
  RmStar star;
  // RmStar must not have been looked up before in this process, or the growth by one expected
  // below would not occur.
  ASSERT_FALSE(entry(RmStar::s_GetARunTimeClass()));
  const uint32_t before = mapSize();

  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(&star), ShapeProxy_RmShape_Creator);
  EXPECT_EQ(entry(RmStar::s_GetARunTimeClass()), std::optional<APIObjectCreator>(nullptr));
  EXPECT_EQ(entry(RmShape::s_GetARunTimeClass()), std::optional(ShapeProxy_RmShape_Creator));
  // Only RmStar is new: the lookup inserts a null entry for it, climbs to RmShape and finds the
  // registered entry there, so the size grows by exactly one.
  EXPECT_EQ(mapSize(), before + 1);

  // Nothing written back under the derived class, and nothing more added.
  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(&star), ShapeProxy_RmShape_Creator);
  // A null entry is not taken as a final answer: the second lookup meets it, climbs again and
  // still arrives at the creator of RmShape.
  EXPECT_EQ(entry(RmStar::s_GetARunTimeClass()), std::optional<APIObjectCreator>(nullptr));
  EXPECT_EQ(mapSize(), before + 1);
}

TEST_F(RuntimeMapTest, DeepClassLeavesANullEntryForEveryClassBelowTheCreator) {
  RmTriangle triangle;
  ASSERT_FALSE(entry(RmTriangle::s_GetARunTimeClass()));
  ASSERT_FALSE(entry(RmPolygon::s_GetARunTimeClass()));
  const uint32_t before = mapSize();

  AObject* object = &triangle;
  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(object), ShapeProxy_RmShape_Creator);
  EXPECT_EQ(entry(RmTriangle::s_GetARunTimeClass()), std::optional<APIObjectCreator>(nullptr));
  EXPECT_EQ(entry(RmPolygon::s_GetARunTimeClass()), std::optional<APIObjectCreator>(nullptr));
  // The walk passes RmTriangle and RmPolygon, adding a null entry for each, and stops at RmShape,
  // which already has one: before + 2.
  EXPECT_EQ(mapSize(), before + 2);

  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(object), ShapeProxy_RmShape_Creator);
  EXPECT_EQ(mapSize(), before + 2);
}

// ---- failures ----

constexpr const char* kMessageA = "Error converting native object to API.  Unable to obtain ARuntimeClass.";

// Runs the lookup and returns a copy of the exception, so that it can be examined after the
// handler has ended. An empty result means nothing was thrown; an exception of another type passes
// through and fails the test.
template <class F>
std::optional<InternalExceptionProxy> failureOf(F&& lookup) {
  try {
    lookup();
  } catch (const InternalExceptionProxy& e) {
    return e;
  }
  return std::nullopt;
}

std::string messageOf(const InternalExceptionProxy& e) {
  // A missing message becomes visible text, so a comparison fails with a readable difference
  // instead of dereferencing null.
  return e.get_Message() ? e.get_Message()->ToUtf8() : std::string("<null>");
}

TEST_F(RuntimeMapTest, ChainWithoutCreatorFailsNamingTheObjectsOwnClass) {
  RmUnwrappedPart part;
  const uint32_t before = mapSize();
  // AObject is shared with every other chain that reaches the root, so an earlier failed lookup
  // may already have given it an entry. This is read before the lookup because the lookup itself
  // would create one.
  const bool rootHadEntry = entry(AObject::s_GetARunTimeClass()).has_value();

  RmUnwrapped* unwrapped = &part;
  auto failure = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(unwrapped); });
  ASSERT_TRUE(failure);
  // The pointer is an RmUnwrapped*, yet the message has to name RmUnwrappedPart, the class of the
  // object itself.
  EXPECT_EQ(
      messageOf(*failure),
      "Error converting native object to API. No match found for RmUnwrappedPart or any of its parents.");

  for (const ARuntimeClass* rc : {RmUnwrappedPart::s_GetARunTimeClass(), RmUnwrapped::s_GetARunTimeClass(),
                                  AObject::s_GetARunTimeClass()})
    EXPECT_EQ(entry(rc), std::optional<APIObjectCreator>(nullptr)) << rc->getClassPersistentName();
  // RmUnwrappedPart and RmUnwrapped are always new here. If AObject had no entry the size grows by
  // three, otherwise by two.
  EXPECT_EQ(mapSize(), before + 2 + (rootHadEntry ? 0 : 1));

  // A second lookup fails the same way and adds nothing.
  auto again = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&part); });
  ASSERT_TRUE(again);
  EXPECT_EQ(messageOf(*again), messageOf(*failure));
  EXPECT_EQ(mapSize(), before + 2 + (rootHadEntry ? 0 : 1));
}

TEST_F(RuntimeMapTest, ObjectWithoutRuntimeClassFailsWithoutTouchingTheMap) {
  RmClassless classless;
  const uint32_t before = mapSize();
  auto failure = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&classless); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(messageOf(*failure), kMessageA);
  // With no runtime class there is no key to insert, so the failure has to come before the first
  // map access.
  EXPECT_EQ(mapSize(), before);
}

TEST_F(RuntimeMapTest, ChainEndingBeforeTheRootFailsAndKeepsItsNullEntries) {
  RmDetached detached;
  const uint32_t before = mapSize();
  auto failure = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&detached); });
  ASSERT_TRUE(failure);
  // The walk runs out of parents before reaching AObject, which is reported with the same message
  // as an object without a class and not as a missing match.
  EXPECT_EQ(messageOf(*failure), kMessageA);
  EXPECT_EQ(entry(&kDetached), std::optional<APIObjectCreator>(nullptr));
  EXPECT_EQ(entry(&kDetachedTop), std::optional<APIObjectCreator>(nullptr));
  // The null entries for kDetached and kDetachedTop are made during the walk and stay although the
  // lookup ends in an exception.
  EXPECT_EQ(mapSize(), before + 2);
}

// The line of a source unit of the repository, read back from the tree.
std::string sourceLine(const std::string& file, int32_t line) {
  std::ifstream in(std::string(COREBRIX_SOURCE_DIR) + "/" + file);
  std::string text;
  for (int32_t i = 0; i < line && std::getline(in, text); ++i) {
  }
  // A file that cannot be opened or is too short leaves the stream failed and gives an empty
  // string, in which no throw site is found, so the calling test fails.
  return in ? text : std::string();
}

struct IdentityCase {
  const char* name;
  // Builds its own object and returns the failure by value, so nothing refers to that object after
  // the call.
  std::optional<InternalExceptionProxy> (*fail)();
  const char* throwSite;  // what the line of the identity holds
};

class FailureIdentityTest : public RuntimeMapTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(FailureIdentityTest, NamesTheLookupAndItsThrowSite) {
  auto failure = GetParam().fail();
  ASSERT_TRUE(failure);
  const auto& id = failure->get_FunctionId();
  ASSERT_TRUE(id);
  EXPECT_EQ(id->get_Function()->ToUtf8(), "InternalAPIObjectRuntimeMap::getAPIObjectCreator");
  const std::string file = id->get_File()->ToUtf8();
  // Named after the foundation's unit of the lookup.
  EXPECT_EQ(file, "runtime/include/runtime/InternalAPITypeMap.h");
  // The reported line is read back from the source tree and searched for the throw expression, so
  // no line number is fixed here. Moving the code in the header is harmless once rebuilt, but
  // rewording a throw expression means changing throwSite too.
  EXPECT_NE(sourceLine(file, id->get_Line()).find(GetParam().throwSite), std::string::npos)
      << "line " << id->get_Line() << ": " << sourceLine(file, id->get_Line());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureIdentityTest,
    ::testing::Values(IdentityCase{"NoRuntimeClass",
                                   [] {
                                     RmClassless classless;
                                     return failureOf([&] {
                                       InternalAPIObjectRuntimeMap::getAPIObjectCreator(&classless);
                                     });
                                   },
                                   "raiseNoRuntimeClass(corebrix::Site::current())"},
                      IdentityCase{"ChainEndsBeforeRoot",
                                   [] {
                                     RmDetached detached;
                                     return failureOf([&] {
                                       InternalAPIObjectRuntimeMap::getAPIObjectCreator(&detached);
                                     });
                                   },
                                   "raiseNoRuntimeClass(corebrix::Site::current())"},
                      IdentityCase{"NoMatch",
                                   [] {
                                     // These cases do not look at the map size, so null entries
                                     // left by earlier lookups of the same classes do not matter
                                     // to them.
                                     RmUnwrappedPart part;
                                     return failureOf(
                                         [&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&part); });
                                   },
                                   "raiseNoMatch("}),
    [](const auto& info) { return std::string(info.param.name); });

// The two message-A sites are told apart by their lines.
TEST_F(RuntimeMapTest, EachThrowSiteHasItsOwnLine) {
  RmClassless classless;
  RmDetached detached;
  auto classlessFailure = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&classless); });
  auto detachedFailure = failureOf([&] { InternalAPIObjectRuntimeMap::getAPIObjectCreator(&detached); });
  ASSERT_TRUE(classlessFailure && detachedFailure);
  // FailureIdentityTest expects the same text for both sites and would also pass if both failures
  // came from one line; only this comparison shows that they do not.
  EXPECT_NE(classlessFailure->get_FunctionId()->get_Line(), detachedFailure->get_FunctionId()->get_Line());
}

}  // namespace
