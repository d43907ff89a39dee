#include <gtest/gtest.h>

#include <basekitapi/XYZProxy.h>
#include <clr/Exception.h>
#include <clr/GC.h>
#include <clr/Type.h>
#include <corebrixdb/Elements.h>

#include "Source/APILocationCurveProxy.h"
#include "Source/APILocationPointImpl.h"
#include "Source/APILocationPointProxy.h"
#include "Source/APILocationProxy.h"
#include "Source/APIReferencePointProxy.h"
#include "gensrc/elements/APIElementTransformUtilsProxy.h"
#include "gensrc/elements/APIReferencePointProxy.h"
#include "gensrc/elements/APISupressJournalingTransactionsProxy.h"

#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::APIObjectProxy;

// ---------------------------------------------------------------------------------------------
// Class tree.

struct BaseCase {
  // Becomes the suffix of the generated test's name, so it must be unique within the suite and
  // made of letters, digits or underscores.
  const char* name;
  clr::Ref<clr::Type> type;
  clr::Ref<clr::Type> base;
};

class Bases : public ::testing::TestWithParam<BaseCase> {};

// Compares the direct base only: LocationCurve must name LocationProxy, not the APIObjectProxy one
// step further up, which the Location row covers.
TEST_P(Bases, NamesItsBase) {
  EXPECT_EQ(GetParam().type->get_BaseType(), GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(
    Handwritten, Bases,
    ::testing::Values(
        BaseCase{"PointElementReference", clr::typeOf<DB::PointElementReferenceProxy>(),
                 clr::typeOf<clr::Object>()},
        BaseCase{"PointOnPlane", clr::typeOf<DB::PointOnPlaneProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"PointOnEdge", clr::typeOf<DB::PointOnEdgeProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"PointOnFace", clr::typeOf<DB::PointOnFaceProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"EdgeFace", clr::typeOf<DB::PointOnEdgeFaceIntersectionProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"EdgeEdge", clr::typeOf<DB::PointOnEdgeEdgeIntersectionProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"RelativeToPoint", clr::typeOf<DB::PointRelativeToPointProxy>(),
                 clr::typeOf<DB::PointElementReferenceProxy>()},
        BaseCase{"Location", clr::typeOf<DB::LocationProxy>(), clr::typeOf<APIObjectProxy>()},
        BaseCase{"LocationCurve", clr::typeOf<DB::LocationCurveProxy>(), clr::typeOf<DB::LocationProxy>()},
        BaseCase{"LocationPoint", clr::typeOf<DB::LocationPointProxy>(), clr::typeOf<DB::LocationProxy>()},
        BaseCase{"LocationPointImpl", clr::typeOf<DB::LocationPointImpl>(), clr::typeOf<clr::Object>()},
        BaseCase{"ElementTransformUtils", clr::typeOf<DB::ElementTransformUtilsProxy>(),
                 clr::typeOf<clr::Object>()},
        BaseCase{"SupressJournaling", clr::typeOf<DB::SupressJournalingTransactionsProxy>(),
                 clr::typeOf<clr::Object>()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Placement kinds keep exactly the proxies they were given.

clr::Ref<DB::ReferenceProxy> reference() {
  // Each call makes a separate proxy over its own Pick, so a test can tell which of two references
  // a field holds.
  return clr::gcnew<DB::ReferenceProxy>(new Pick, true);
}

// Each field is compared with the handle passed for it. The position and the x vector hold
// different values, and edge and face are different proxies, so arguments stored in each other's
// fields would fail the comparison.
TEST(PlacementKinds, KeepTheGivenProxiesAndValues) {
  auto plane = reference();
  auto position = clr::gcnew<DB::UVProxy>(1.0, 2.0);
  auto xvec = clr::gcnew<DB::UVProxy>(0.0, 1.0);
  auto onPlane = clr::gcnew<DB::PointOnPlaneProxy>(plane, position, xvec, -2.5);
  EXPECT_EQ(onPlane->m_planeRef, plane);
  EXPECT_EQ(onPlane->m_position, position);
  EXPECT_EQ(onPlane->m_xvec, xvec);
  EXPECT_EQ(onPlane->m_offset, -2.5);

  auto edge = reference();
  auto location = clr::gcnew<DB::PointLocationOnCurveProxy>(new PointLocationOnCurve, true);
  auto onEdge = clr::gcnew<DB::PointOnEdgeProxy>(edge, location);
  EXPECT_EQ(onEdge->m_reference, edge);
  EXPECT_EQ(onEdge->m_locationOnCurve, location);

  auto face = reference();
  auto onFace = clr::gcnew<DB::PointOnFaceProxy>(face, position);
  EXPECT_EQ(onFace->m_reference, face);
  EXPECT_EQ(onFace->m_uv, position);

  // Both values are tried, because a constructor that ignored the flag and stored a constant would
  // still pass with one of them.
  for (bool orient : {true, false}) {
    auto edgeFace = clr::gcnew<DB::PointOnEdgeFaceIntersectionProxy>(edge, face, orient);
    EXPECT_EQ(edgeFace->m_edge, edge);
    EXPECT_EQ(edgeFace->m_face, face);
    EXPECT_EQ(edgeFace->m_orientWithEdge, orient);
  }

  // The face's reference serves as the second edge: both parameters accept a plain ReferenceProxy,
  // and construction does not ask what it refers to.
  auto edgeEdge = clr::gcnew<DB::PointOnEdgeEdgeIntersectionProxy>(edge, face);
  EXPECT_EQ(edgeEdge->m_edge1, edge);
  EXPECT_EQ(edgeEdge->m_edge2, face);

  auto relative = clr::gcnew<DB::PointRelativeToPointProxy>(plane);
  EXPECT_EQ(relative->m_hostPointReference, plane);
}

// Null arguments raise nothing at construction and are stored as null, so code that reads these
// fields has to expect it.
TEST(PlacementKinds, AcceptNullWithoutTesting) {
  auto onPlane = clr::gcnew<DB::PointOnPlaneProxy>(nullptr, nullptr, nullptr, 0.0);
  EXPECT_FALSE(onPlane->m_planeRef);
  EXPECT_FALSE(onPlane->m_position);
  auto onEdge = clr::gcnew<DB::PointOnEdgeProxy>(nullptr, nullptr);
  EXPECT_FALSE(onEdge->m_locationOnCurve);
}

// ---------------------------------------------------------------------------------------------
// Locations.

// Strategies the runtime can create with the location as their one argument.
class CountedStrategy : public DB::LocationPointImpl {
 public:
  // The count rises only after the base constructor has returned. If the base failed, the
  // destructor would not run either, so the two stay balanced.
  explicit CountedStrategy(const clr::Ref<DB::LocationProxy>& location) : LocationPointImpl(location) {
    s_live.fetch_add(1);
  }
  ~CountedStrategy() override { s_live.fetch_sub(1); }
  clr::Ref<DB::XYZProxy> get_Point() override { return clr::gcnew<DB::XYZProxy>(0.0, 0.0, 0.0); }
  // Asks the base class on each call, so the answer follows the location's lifetime and becomes
  // null once the location is gone.
  clr::Ref<DB::LocationProxy> location() const { return get_Location(); }
  // Shared by all tests in the process, so each test has to bring it back to zero, which TearDown
  // checks. Being atomic, it would stay correct if a destructor ran on another thread.
  static inline std::atomic<int> s_live{0};
};

// Has the constructor a strategy needs but does not derive from LocationPointImpl, so the runtime
// can create one and the point location still ends up without a strategy.
class NotAStrategy : public clr::Object {
 public:
  explicit NotAStrategy(const clr::Ref<DB::LocationProxy>& location) : m_location(location) {
    s_made.fetch_add(1);
  }
  // Only goes up, so a test compares it with a value read beforehand and not with zero.
  static inline std::atomic<int> s_made{0};

 private:
  // Holding the location strongly is harmless: the location drops this object at once.
  clr::Ref<DB::LocationProxy> m_location;
};

// Throws after the LocationPointImpl part has been built, so that part is destroyed again while
// the exception is on its way out.
class ThrowingStrategy : public DB::LocationPointImpl {
 public:
  explicit ThrowingStrategy(const clr::Ref<DB::LocationProxy>& location) : LocationPointImpl(location) {
    throw std::runtime_error("strategy refused");
  }
  clr::Ref<DB::XYZProxy> get_Point() override { return nullptr; }
};

// Exposes what the point location keeps to derived classes.
class PointLocation : public DB::LocationPointProxy {
 public:
  using LocationPointProxy::get_LocationPointImpl;
  using LocationPointProxy::LocationPointProxy;
};

class Locations : public ::testing::Test {
 protected:
  // Runs once for each suite that uses this fixture, Locations as well as FailingCreation, so
  // registering the same constructor again must do no harm.
  static void SetUpTestSuite() {
    clr::Type::RegisterConstructor<CountedStrategy, clr::Ref<DB::LocationProxy>>();
    clr::Type::RegisterConstructor<NotAStrategy, clr::Ref<DB::LocationProxy>>();
    clr::Type::RegisterConstructor<ThrowingStrategy, clr::Ref<DB::LocationProxy>>();
  }
  // The handles local to the test body are gone by now. Once the finalizers have run, a strategy
  // still counted must have been kept alive by something else.
  void TearDown() override {
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(CountedStrategy::s_live.load(), 0);
  }

  // Declared before m_element because the proxy is given its address: members are destroyed in
  // reverse order, so the proxy goes first.
  ReferencePoint m_point;
  // The fixture holds this one handle throughout, so a reference count of 1 means that everything
  // else has let go of the proxy.
  clr::Ref<DB::ElementProxy> m_element = clr::gcnew<DB::ReferencePointProxy>(&m_point);
};

TEST_F(Locations, LocationKeepsTheElementProxyAndItsNativeElement) {
  auto location = clr::gcnew<DB::LocationProxy>(m_element);
  EXPECT_EQ(location->getAPIElement(), m_element);
  // The location leads to the wrapped element itself and not to a copy, so the address must be
  // that of m_point.
  EXPECT_EQ(location->getNativeObject(), static_cast<Element*>(&m_point));
}

TEST_F(Locations, LocationOverANullElementFails) {
  // A null element surfaces as NullReferenceException, unlike a null strategy type, which is
  // reported as ArgumentNullException.
  EXPECT_THROW(clr::gcnew<DB::LocationProxy>(nullptr), clr::NullReferenceException);
}

TEST_F(Locations, PointLocationCreatesAndKeepsItsStrategy) {
  auto location = clr::gcnew<PointLocation>(m_element, clr::typeOf<CountedStrategy>());
  EXPECT_EQ(location->getAPIElement(), m_element);
  EXPECT_EQ(location->getNativeObject(), static_cast<Element*>(&m_point));
  auto strategy = location->get_LocationPointImpl().as<CountedStrategy>();
  ASSERT_TRUE(strategy);
  EXPECT_EQ(strategy->location(), location);
  EXPECT_EQ(CountedStrategy::s_live.load(), 1);
}

TEST_F(Locations, PointLocationAndStrategyAreFreedTogether) {
  auto location = clr::gcnew<PointLocation>(m_element, clr::typeOf<CountedStrategy>());
  ASSERT_EQ(CountedStrategy::s_live.load(), 1);
  location = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(CountedStrategy::s_live.load(), 0);
  EXPECT_EQ(m_element->refCountForTests(), 1u);
}

TEST_F(Locations, StrategyOutlivingItsLocationSeesNoLocation) {
  auto location = clr::gcnew<PointLocation>(m_element, clr::typeOf<CountedStrategy>());
  auto strategy = location->get_LocationPointImpl().as<CountedStrategy>();
  location = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_FALSE(strategy->location());
}

TEST_F(Locations, TypeThatIsNoStrategyLeavesNone) {
  int before = NotAStrategy::s_made.load();
  auto location = clr::gcnew<PointLocation>(m_element, clr::typeOf<NotAStrategy>());
  EXPECT_EQ(NotAStrategy::s_made.load(), before + 1);
  EXPECT_FALSE(location->get_LocationPointImpl());
  EXPECT_EQ(location->getNativeObject(), static_cast<Element*>(&m_point));
}

struct FailingCase {
  const char* name;
  clr::Ref<clr::Type> type;
  // Receives the stored exception and rethrows it, so that each case can test the type and, where
  // it matters, the contents.
  void (*check)(const std::exception_ptr& thrown);
};

// Locations is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FailingCreation : public Locations, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingCreation, PassesTheRuntimesFailureOnAndLeavesNothingBehind) {
  std::exception_ptr thrown;
  try {
    clr::gcnew<PointLocation>(m_element, GetParam().type);
  } catch (...) {
    // Stored and examined later, so that the construction has fully unwound before the reference
    // count is read.
    thrown = std::current_exception();
  }
  ASSERT_TRUE(thrown);
  GetParam().check(thrown);
  // The half-built location released its element proxy.
  EXPECT_EQ(m_element->refCountForTests(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Handwritten, FailingCreation,
                         ::testing::Values(FailingCase{"ThrowingConstructor", clr::typeOf<ThrowingStrategy>(),
                                                       [](const std::exception_ptr& thrown) {
                                                         try {
                                                           std::rethrow_exception(thrown);
                                                         } catch (const clr::TargetInvocationException& e) {
                                                           try {
                                                             std::rethrow_exception(e.get_InnerException());
                                                           } catch (const std::runtime_error& inner) {
                                                             EXPECT_STREQ(inner.what(), "strategy refused");
                                                           }
                                                         }
                                                       }},
                                           FailingCase{"NullType", clr::Ref<clr::Type>(),
                                                       [](const std::exception_ptr& thrown) {
                                                         EXPECT_THROW(std::rethrow_exception(thrown),
                                                                      clr::ArgumentNullException);
                                                       }},
                                           FailingCase{"NoFittingConstructor", clr::typeOf<DB::UVProxy>(),
                                                       [](const std::exception_ptr& thrown) {
                                                         EXPECT_THROW(std::rethrow_exception(thrown),
                                                                      clr::MissingMethodException);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
