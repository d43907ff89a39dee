// The element locations: moving through the transform utilities, the point location's strategy
// and the curve location's warning.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <basekit/Debug.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "Source/APILocationCurveProxy.h"
#include "Source/APILocationPointImpl.h"
#include "Source/APILocationPointProxy.h"
#include "Source/APILocationProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "support/HeldFinalizer.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;

// Exceptions report fully qualified function names; the tests add only the class and member, such
// as LocationProxy::Move.
const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";
const std::string kNoRotation =
    "The rotation property is not supported for the Element related to this LocationPoint.";

using testkit::utf8;

XYZ originOf(const LocationProxy& location) {
  // The cast is unchecked, so this works only for locations over a ConnectorElem, like those of
  // the fixture. It reads the native element afresh, and so shows the effect of a move at once.
  return static_cast<ConnectorElem*>(location.getElement())->getCoordinateSystem().getOrigin();
}

// Reads the connector's origin and keeps the inherited setter and rotation.
class OriginStrategy : public LocationPointImpl {
 public:
  explicit OriginStrategy(const Ref<LocationProxy>& location) : LocationPointImpl(location) {}
  Ref<XYZProxy> get_Point() override {
    s_reads += 1;
    return clr::gcnew<XYZProxy>(originOf(*get_Location()));
  }
  // The fixture does not reset this, so a test that checks it must set it to zero first.
  static inline int s_reads = 0;
};

// Refuses the setter and answers a rotation of its own.
class FixedStrategy : public OriginStrategy {
 public:
  using OriginStrategy::OriginStrategy;
  // Reached only if the location calls its strategy virtually; otherwise the inherited setter
  // would move the element.
  void set_Point(const Ref<XYZProxy>&) override {
    throw InvalidOperationExceptionProxy(nullptr, clr::str("The point is read-only."));
  }
  double get_Rotation() override { return 0.5; }
};

// Can be created with a location but is no LocationPointImpl, which leaves the point location
// without a strategy.
class NotAStrategy : public clr::Object {
 public:
  explicit NotAStrategy(const Ref<LocationProxy>&) {}
};

// A strategy that someone else keeps (as an add-in may): it says where it was made, and answers
// its location.
class HeldStrategy : public LocationPointImpl {
 public:
  explicit HeldStrategy(const Ref<LocationProxy>& location) : LocationPointImpl(location) { s_made = this; }
  Ref<XYZProxy> get_Point() override { return nullptr; }
  Ref<LocationProxy> location() const { return get_Location(); }
  static inline HeldStrategy* s_made = nullptr;
};

class LocationsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clr::Type::RegisterConstructor<OriginStrategy, Ref<LocationProxy>>();
    clr::Type::RegisterConstructor<FixedStrategy, Ref<LocationProxy>>();
    clr::Type::RegisterConstructor<NotAStrategy, Ref<LocationProxy>>();
    clr::Type::RegisterConstructor<HeldStrategy, Ref<LocationProxy>>();
  }
  LocationsTest() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Locations"));
    host = doc->create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    GEdge edge(XYZ(0, 0, 0), XYZ(2, 0, 0));
    connector = ConnectorElem::createPipeConnector(doc, PipeSystemType::Enum(18), &face, &edge);
    element = clr::gcnew<ConnectorElementProxy>(connector);
  }
  ~LocationsTest() override { clr::GC::WaitForPendingFinalizers(); }

  Ref<LocationPointProxy> pointLocation(const Ref<clr::Type>& type) {
    return clr::gcnew<LocationPointProxy>(element, type);
  }
  // A point location and its strategy, which the caller keeps apart from the location.
  Ref<LocationPointProxy> located(Ref<HeldStrategy>& strategy) {
    auto location = pointLocation(clr::typeOf<HeldStrategy>());
    // The location holds the strategy it just made.
    strategy = Ref<HeldStrategy>(std::exchange(HeldStrategy::s_made, nullptr));
    return location;
  }

  // Declared first, so it is set up before the application and outlives it, along with the other
  // members.
  FaultInjector::Guard guard;
  std::unique_ptr<ZarpoApplication> app;
  // This and the next two are plain pointers obtained through the application and the document;
  // the fixture does not delete them.
  ADocument* doc;
  ExtrusionElem* host;
  ConnectorElem* connector;  // at (1, 0, 0)
  // Declared after app, so this handle is released before the application is destroyed.
  Ref<ElementProxy> element;
};

TEST_F(LocationsTest, MoveOfNullNamesMoveVec) {
  auto location = clr::gcnew<LocationProxy>(element);
  // Started after the location exists, so that only calls made by Move are recorded.
  FaultInjector::CallRecorder recorder;
  try {
    (void)LocationProxy::Move(location, nullptr);
    FAIL() << "no throw";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "moveVec");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "LocationProxy::Move");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "Source/APILocationProxy.cpp");
  }
  // The null vector is refused before a recorded native call is made.
  EXPECT_EQ(recorder.total(), 0);
}

TEST_F(LocationsTest, MoveByZeroStillMovesAndAnApplicationErrorIsFalse) {
  auto location = clr::gcnew<LocationProxy>(element);
  {
    // A zero vector is not short-circuited: it still reaches moveElement once. The block ends this
    // recorder before the next moves.
    FaultInjector::CallRecorder recorder;
    EXPECT_TRUE(LocationProxy::Move(location, clr::gcnew<XYZProxy>(0.0, 0.0, 0.0)));
    EXPECT_EQ(recorder.count("ElementTransformUtils::moveElement"), 1);
  }
  EXPECT_TRUE(LocationProxy::Move(location, clr::gcnew<XYZProxy>(0.0, 2.0, 0.0)));
  // The vector is relative: (1, 0, 0) plus (0, 2, 0) gives (1, 2, 0).
  EXPECT_EQ(originOf(*location), XYZ(1, 2, 0));

  FaultInjector::armApplicationException("ElementTransformUtils::moveElement", L"Refused.");
  EXPECT_FALSE(LocationProxy::Move(location, clr::gcnew<XYZProxy>(1.0, 0.0, 0.0)));
  // The move's error code comes as InvalidOperationExceptionProxy, of the application tree.
  FaultInjector::armError("ElementTransformUtils::moveElement", 3);
  EXPECT_FALSE(LocationProxy::Move(location, clr::gcnew<XYZProxy>(1.0, 0.0, 0.0)));
  // Anything else passes.
  FaultInjector::armNativeCrash("ElementTransformUtils::moveElement", "crashed");
  EXPECT_THROW((void)LocationProxy::Move(location, clr::gcnew<XYZProxy>(1.0, 0.0, 0.0)),
               InternalExceptionProxy);
  // None of the three failed moves took effect; a single one by (1, 0, 0) would have left the
  // origin at (2, 2, 0).
  EXPECT_EQ(originOf(*location), XYZ(1, 2, 0));
  EXPECT_EQ(location->getADocument(), doc);
}

TEST_F(LocationsTest, StrategyOverridingOnlyThePointGetterMovesAndRefusesRotation) {
  auto location = pointLocation(clr::typeOf<OriginStrategy>());
  OriginStrategy::s_reads = 0;
  auto point = LocationPointProxy::get_Point(location);
  EXPECT_EQ(OriginStrategy::s_reads, 3);  // once per coordinate
  EXPECT_EQ(XYZProxy::get_X(point), 1.0);

  LocationPointProxy::set_Point(location, clr::gcnew<XYZProxy>(4.0, 5.0, 6.0));
  EXPECT_EQ(originOf(*location), XYZ(4, 5, 6));
  // To the current point: a move by zero.
  FaultInjector::CallRecorder recorder;
  LocationPointProxy::set_Point(location, clr::gcnew<XYZProxy>(4.0, 5.0, 6.0));
  EXPECT_EQ(recorder.count("ElementTransformUtils::moveElement"), 1);

  try {
    (void)LocationPointProxy::get_Rotation(location);
    FAIL() << "no throw";
  } catch (const InvalidOperationExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kNoRotation);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "LocationPointImpl::Rotation::get");
  }
}

TEST_F(LocationsTest, DefaultSetterFailsWhenTheMoveIsRefusedOrTheValueNull) {
  auto location = pointLocation(clr::typeOf<OriginStrategy>());
  FaultInjector::armApplicationException("ElementTransformUtils::moveElement", L"Refused.");
  try {
    LocationPointProxy::set_Point(location, clr::gcnew<XYZProxy>(4.0, 5.0, 6.0));
    FAIL() << "no throw";
  } catch (const InvalidOperationExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), "Failed to move the element.");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "LocationPointImpl::Point::set");
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "Source/APILocationPointImpl.cpp");
  }
  try {
    LocationPointProxy::set_Point(location, nullptr);
    FAIL() << "no throw";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "value");
  }
}

TEST_F(LocationsTest, StrategyThatRefusesTheSetterIsCalledVirtually) {
  auto location = pointLocation(clr::typeOf<FixedStrategy>());
  EXPECT_THROW(LocationPointProxy::set_Point(location, clr::gcnew<XYZProxy>(4.0, 5.0, 6.0)),
               InvalidOperationExceptionProxy);
  EXPECT_EQ(originOf(*location), XYZ(1, 0, 0));
  EXPECT_EQ(LocationPointProxy::get_Rotation(location), 0.5);
}

TEST_F(LocationsTest, TypeThatIsNoStrategyFailsEachMemberWithAnEmptyMessage) {
  auto location = pointLocation(clr::typeOf<NotAStrategy>());
  struct Case {
    const char* member;
    void (*call)(const Ref<LocationPointProxy>&);
  };
  const Case cases[] = {
      {"Point::get", [](const Ref<LocationPointProxy>& l) { (void)LocationPointProxy::get_Point(l); }},
      {"Point::set", [](const Ref<LocationPointProxy>& l) { LocationPointProxy::set_Point(l, nullptr); }},
      {"Rotation::get", [](const Ref<LocationPointProxy>& l) { (void)LocationPointProxy::get_Rotation(l); }},
  };
  for (const Case& c : cases) {
    try {
      c.call(location);
      ADD_FAILURE() << c.member << ": no throw";
    } catch (const InvalidOperationExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), "") << c.member;
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kNs + "LocationPointProxy::" + c.member);
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), "Source/APILocationPointProxy.cpp");
    }
  }
}

// Exposes the curve driver accessors, which only derived classes see.
class CurveLocation : public LocationCurveProxy {
 public:
  using LocationCurveProxy::getCurveDriver;
  using LocationCurveProxy::getCurveDriverForWrite;
  using LocationCurveProxy::LocationCurveProxy;
};

TEST_F(LocationsTest, CurveLocationWithoutADriverWarnsOnce) {
  std::vector<DbgReport> reports;
  // Declared outside the block so that the location survives the first capture and can be asked
  // for its driver afterwards.
  Ref<CurveLocation> location;
  {
    DbgCapture capture;
    location = clr::gcnew<CurveLocation>(element);
    reports = capture.reports();
  }
  // An assertion and not an expectation, because the next lines index the first report and must
  // not run on an empty vector.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, DbgReport::kWarn);
  EXPECT_EQ(reports[0].text,
            L"Location Curve object created with an element that does not have a curve driver");
  EXPECT_EQ(reports[0].path, L"Source/APILocationCurveProxy.cpp");
  EXPECT_EQ(location->getCurveDriver(), nullptr);

  // The same connector now gets a driver. A new location over the same element proxy must then be
  // built without a report.
  connector->setCurveDriver(std::make_unique<CurveDriver>(host->getId()));
  DbgCapture capture;
  auto driven = clr::gcnew<CurveLocation>(element);
  EXPECT_TRUE(capture.reports().empty());
  // The accessor for writing gives the very driver the connector owns, so changes made through it
  // reach the element.
  EXPECT_EQ(driven->getCurveDriverForWrite(), connector->getCurveDriver());
  EXPECT_EQ(driven->getCurveDriver()->getCurveId(), host->getId());
}

TEST_F(LocationsTest, FailingDriverAccessorDisposesTheHalfBuiltLocationAndPasses) {
  FaultInjector::armNativeCrash("Element::getCurveDriver", "crashed");
  // The crash leaves the constructor as NativeCrash, whereas LocationProxy::Move turns one into
  // InternalExceptionProxy.
  EXPECT_THROW(clr::gcnew<CurveLocation>(element), NativeCrash);
  clr::GC::WaitForPendingFinalizers();
  // Only the fixture's own handle is left, so the location that failed halfway has released the
  // element proxy.
  EXPECT_EQ(element->refCountForTests(), 1u);
}

// ---- A strategy that outlives its location: it reaches the location while it lives and answers
// null once the location's last handle went, also while the location waits for the finalizer.
TEST_F(LocationsTest, StrategyAnswersItsLocationWhileItLivesAndNullOnceItWent) {
  Ref<HeldStrategy> strategy;
  auto location = located(strategy);
  Ref<LocationProxy> taken = strategy->location();
  EXPECT_EQ(taken, location);
  location = nullptr;
  clr::GC::WaitForPendingFinalizers();
  // The handle taken from the strategy keeps the location.
  EXPECT_EQ(strategy->location(), taken);
  EXPECT_EQ(taken->getElement(), connector);
  {
    testkit::HeldFinalizer held;
    taken = nullptr;  // the last handle: the location waits behind the gate
    const Ref<LocationProxy> queued = strategy->location();
    EXPECT_FALSE(queued);
    held.open();
    clr::GC::WaitForPendingFinalizers();
  }
  EXPECT_FALSE(strategy->location());
  EXPECT_EQ(element->refCountForTests(), 1u);
}

// A reader that keeps taking the location from the strategy while its last other handle goes:
// whichever drops the last handle, the location goes once and the reader then sees null.
TEST_F(LocationsTest, ReaderRacingTheLastDropSeesTheLocationOrNull) {
  for (int round = 0; round < 200; ++round) {
    Ref<HeldStrategy> strategy;
    auto location = located(strategy);
    std::atomic<bool> started{false};
    std::thread reader([&strategy, &started] {
      started.store(true);
      while (Ref<LocationProxy> seen = strategy->location()) {
      }
    });
    while (!started.load()) std::this_thread::yield();
    location = nullptr;
    reader.join();
    EXPECT_FALSE(strategy->location());
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(element->refCountForTests(), 1u);
}

}  // namespace
