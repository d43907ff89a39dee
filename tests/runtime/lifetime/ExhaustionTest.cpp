// Owning proxies made until memory runs out, dropped, finalized, and the application destroyed
// while memory is still exhausted. Each case runs in a child process of its own under a lowered
// address-space limit.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <clr/GC.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/lifetime/Natives.h"
#include "runtime/lifetime/TestProxies.h"
#include "support/Exhaustion.h"

namespace {

using lifetime_test::Watched;
using Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedProxy;
using testkit::AddressSpaceLimit;
using testkit::Ballast;

enum class Finalizer { Warm, Cold };

int fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  return 1;
}

// The child's whole run; its exit status is 0 when every check held.
int exhaustAndShutDown(Finalizer finalizer) {
  const int constructedBefore = Watched::tally.constructed;
  const int destroyedBefore = Watched::tally.destroyed;
  auto app = ZarpoApplication::create();
  DiscardedObjectsHospice& hospice = app->getDiscardedObjectsHospice();
  // The application's destruction closes its documents too.
  ADocument* document = app->newDocument();
  for (int i = 0; i < 3; ++i) document->addElement(std::make_unique<Element>());
  if (finalizer == Finalizer::Warm) {
    clr::gcnew<WatchedProxy>(new Watched, true);
    clr::GC::WaitForPendingFinalizers();
    hospice.destroyDiscardedObjects();
  }

  // A few megabytes of proxies: a quarter of a thread's stack, so that a finalizer thread not yet
  // running finds no room to start while the limit holds. Each proxy with its weak pointer and
  // native object takes at least kLeastBytes, so the list never has to grow.
  constexpr std::size_t kLeastBytes = 64;
  const std::size_t headroom = testkit::threadStackBytes() / 4;
  std::vector<clr::Ref<WatchedProxy>> proxies;
  proxies.reserve(headroom / kLeastBytes);
  std::size_t made = 0;
  bool exhausted = false;
  bool readBack = true;
  bool waited = true;
  int32_t heldAtDestruction = 0;
  {
    const AddressSpaceLimit limit(testkit::mappedBytes() + headroom);
    try {
      while (proxies.size() < proxies.capacity()) {
        auto native = std::make_unique<Watched>(static_cast<int32_t>(proxies.size()));
        proxies.push_back(clr::gcnew<WatchedProxy>(native.get(), true));
        native.release();
      }
    } catch (const std::bad_alloc&) {
      exhausted = true;
    }
    made = proxies.size();
    for (std::size_t i = 0; i < made; ++i)
      readBack = readBack && proxies[i]->getNativeObjectAsWatched()->tag == static_cast<int32_t>(i);
    proxies.clear();
    // With nothing dropped before, the finalizer thread may find no room to start: the wait then
    // says so, and what was dropped stays queued for it.
    try {
      clr::GC::WaitForPendingFinalizers();
    } catch (const std::system_error&) {
      waited = false;
    } catch (const std::bad_alloc&) {
      waited = false;
    }
    heldAtDestruction = hospice.getLiveEntryCount();
    const Ballast ballast;
    app.reset();
  }
  clr::GC::WaitForPendingFinalizers();

  // Shown when a check fails.
  std::fprintf(stderr, "%zu proxies made, %d entries held when the application went\n", made,
               heldAtDestruction);
  if (!exhausted) return fail("memory never ran out");
  if (!readBack) return fail("a proxy made before memory ran out no longer reads its object");
  if (finalizer == Finalizer::Warm) {
    if (!waited) return fail("the finalizer thread already running could not be waited for");
    if (heldAtDestruction == 0) return fail("the hospice held nothing when the application went");
  }
  const int constructed = Watched::tally.constructed - constructedBefore;
  const int destroyed = Watched::tally.destroyed - destroyedBefore;
  if (constructed != destroyed) {
    std::fprintf(stderr, "%d native objects made, %d deleted\n", constructed, destroyed);
    return 1;
  }
  return 0;
}

class OutOfMemoryDeathTest : public ::testing::TestWithParam<Finalizer> {};

TEST_P(OutOfMemoryDeathTest, ProxiesMadeUntilBadAllocAreDeletedOnceAndTheApplicationGoes) {
  TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT();
  testkit::expectChildSucceeds([finalizer = GetParam()] { return exhaustAndShutDown(finalizer); });
}

INSTANTIATE_TEST_SUITE_P(Finalizer, OutOfMemoryDeathTest, ::testing::Values(Finalizer::Warm, Finalizer::Cold),
                         [](const ::testing::TestParamInfo<Finalizer>& info) {
                           return std::string(info.param == Finalizer::Warm ? "AlreadyRunning"
                                                                            : "NotYetStarted");
                         });

}  // namespace
