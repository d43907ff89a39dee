// A point strategy that someone else holds (as an add-in may) outlives its location: it reaches
// the location while it lives and answers null once the location's last handle went, also while
// the location waits for the finalizer thread.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/Type.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/Elements.h>
#include <zarpodb/ZarpoApplication.h>

#include "Source/APILocationPointImpl.h"
#include "Source/APILocationPointProxy.h"
#include "Source/APILocationProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;

class HeldStrategy : public LocationPointImpl {
 public:
  explicit HeldStrategy(const Ref<LocationProxy>& location) : LocationPointImpl(location) { s_made = this; }
  Ref<XYZProxy> get_Point() override { return nullptr; }
  Ref<LocationProxy> location() const { return get_Location(); }
  static inline HeldStrategy* s_made = nullptr;
};

// Holds the finalizer thread in its finalizer until opened, so that what is dropped meanwhile
// stays queued.
class Gate final : public clr::Object {
 public:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
  };
  explicit Gate(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  void Finalize() override {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->entered = true;
    m_state->changed.notify_all();
    m_state->changed.wait(lock, [this] { return m_state->open; });
  }

 private:
  std::shared_ptr<State> m_state;
};

// Closes the finalizer thread on construction and opens it at the latest on destruction.
class HeldFinalizer {
 public:
  HeldFinalizer() {
    clr::gcnew<Gate>(m_state);  // dropped at once
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->entered; });
  }
  ~HeldFinalizer() { open(); }
  void open() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->changed.notify_all();
  }

 private:
  std::shared_ptr<Gate::State> m_state = std::make_shared<Gate::State>();
};

class LocationBackLinkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { clr::Type::RegisterConstructor<HeldStrategy, Ref<LocationProxy>>(); }
  LocationBackLinkTest() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("BackLink"));
    host = doc->create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    GEdge edge(XYZ(0, 0, 0), XYZ(2, 0, 0));
    connector = ConnectorElem::createPipeConnector(doc, PipeSystemType::Enum(18), &face, &edge);
    element = clr::gcnew<ConnectorElementProxy>(connector);
  }
  ~LocationBackLinkTest() override { clr::GC::WaitForPendingFinalizers(); }

  // A point location and its strategy, which the caller keeps apart from the location.
  Ref<LocationPointProxy> located(Ref<HeldStrategy>& strategy) {
    auto location = clr::gcnew<LocationPointProxy>(element, clr::typeOf<HeldStrategy>());
    // The location holds the strategy it just made.
    strategy = Ref<HeldStrategy>(std::exchange(HeldStrategy::s_made, nullptr));
    return location;
  }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  ExtrusionElem* host;
  ConnectorElem* connector;
  Ref<ElementProxy> element;
};

TEST_F(LocationBackLinkTest, StrategyAnswersItsLocationWhileItLivesAndNullOnceItWent) {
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
    HeldFinalizer held;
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
TEST_F(LocationBackLinkTest, ReaderRacingTheLastDropSeesTheLocationOrNull) {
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
