// The finalizer thread where a program meets the edges: a thread that cannot start, producing
// threads that come and go, a waiter cancelled mid-wait, a child made by fork().
#include <clr/GC.h>

#include <gtest/gtest.h>

#include "Finalizable.h"
#include "support/Exhaustion.h"
#include "support/HeldFinalizer.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#ifdef TESTKIT_SANITIZER_SHADOW
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

#if defined(__SANITIZE_THREAD__)
// A child of fork() here starts a finalizer thread although its parent had several.
extern "C" const char* __tsan_default_options() {
  return "die_after_fork=0";
}
#endif

namespace {

using clr::GC;
using clr::gcnew;

using finalization::Counters;
using finalization::Finalizable;

class Plain final : public clr::Object {};

// Reports a child's failed check on stderr and ends it with status 1.
void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "child: %s\n", what);
  std::_Exit(1);
}

// ---- A finalizer thread that cannot start. In a fresh process (nothing finalizable dropped yet)
// the address space is limited below one thread stack: the first drop must neither throw nor
// abort, a wait says why it cannot be served, and once threads can start again every object
// dropped meanwhile is finalized once.
int dropWhileNoThreadCanStart() {
  Counters c;
  bool waitFailed = false;
  int finalizedMeanwhile = 0;
  {
    const testkit::AddressSpaceLimit limit(testkit::mappedBytes() + testkit::threadStackBytes() / 2);
    gcnew<Finalizable>(c);
    try {
      GC::WaitForPendingFinalizers();
    } catch (const std::system_error&) {
      waitFailed = true;
    }
    gcnew<Finalizable>(c);
    finalizedMeanwhile = c.finalized.load();
  }
  GC::WaitForPendingFinalizers();

  require(waitFailed, "the wait returned although no finalizer thread could start");
  require(finalizedMeanwhile == 0, "finalized without a finalizer thread");
  require(c.finalized == 2 && c.destroyed == 2, "not every drop was finalized and freed once");
  require(c.finalizedElsewhere == 0, "finalized off the finalizer thread");
  return 0;
}

TEST(FinalizerThreadDeathTest, ADropWhileTheThreadCannotStartIsFinalizedOnceItCan) {
  TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT();
  // A fresh process: here the finalizer thread has long been started.
  testkit::expectChildSucceeds(dropWhileNoThreadCanStart);
}

// ---- A thread whose first drops come when the C library has no memory for its own records. A
// thread_local's destructor is registered through calloc on the thread's first use, and the C
// library ends the process when that fails: a thread's end must be hooked without it.
#ifndef TESTKIT_SANITIZER_SHADOW
std::atomic<bool> g_callocFails{false};
}  // namespace

// The sanitizers bring their own allocator, which this would bypass.
extern "C" void* __libc_calloc(std::size_t n, std::size_t size);
extern "C" void* calloc(std::size_t n, std::size_t size) {
  if (g_callocFails.load(std::memory_order_relaxed)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_calloc(n, size);
}

namespace {

int firstDropsWithoutCalloc() {
  Counters c;
  // The finalizer thread runs, and the thread below exists before calloc fails.
  gcnew<Finalizable>(c);
  GC::WaitForPendingFinalizers();
  clr::Ref<clr::Object> finalizable = gcnew<Finalizable>(c);
  clr::Ref<clr::Object> plain = gcnew<Plain>();
  std::atomic<bool> go{false};
  std::thread dropper([&] {
    while (!go.load()) sched_yield();
    finalizable = nullptr;  // its first finalizable drop
    plain = nullptr;        // its first managed object freed
  });
  g_callocFails = true;
  go = true;
  dropper.join();
  g_callocFails = false;
  GC::WaitForPendingFinalizers();
  require(c.finalized == 2 && c.destroyed == 2, "not every drop was finalized and freed once");
  return 0;
}

TEST(FinalizerThreadDeathTest, AThreadsFirstDropsNeedNoMemoryForItsEnd) {
  testkit::expectChildSucceeds(firstDropsWithoutCalloc);
}
#endif

// ---- Producing threads that come and go: each settles what it counted when it ends, so the
// throttle keeps holding a fast producer to about the same backlog as before them.
class Costly final : public clr::Object {
 public:
  static inline volatile int sink = 0;
  void Finalize() override {
    for (int i = 0; i < 1000; ++i) sink = i;
  }
};

class Cheap final : public clr::Object {
 public:
  void Finalize() override {}
};

// The most objects waiting while one fresh thread drops far more than the finalizer thread keeps
// up with: what it dropped less what was finalized since it began (nothing else is queued).
int64_t peakBacklogOfOneProducer() {
  constexpr int kDrops = 100'000;
  GC::WaitForPendingFinalizers();
  int64_t peak = 0;
  std::thread([&peak] {
    const uint64_t base = GC::FinalizedCount();
    for (int i = 1; i <= kDrops; ++i) {
      gcnew<Costly>();
      if (i % 64 == 0) peak = std::max(peak, i - static_cast<int64_t>(GC::FinalizedCount() - base));
    }
  }).join();
  GC::WaitForPendingFinalizers();
  return peak;
}

TEST(FinalizerThread, TheThrottleHoldsAProducerAsBeforeAfterThousandsOfShortLivedProducers) {
  const int64_t before = peakBacklogOfOneProducer();
  // Each ends with as many drops counted but not settled as a thread can have.
  for (int t = 0; t < 3000; ++t) {
    std::thread([] {
      for (int i = 0; i < 255; ++i) gcnew<Cheap>();
    }).join();
  }
  const int64_t after = peakBacklogOfOneProducer();
  EXPECT_LE(after, 2 * before + 4096) << "backlog before the threads: " << before;
}

// ---- A waiter cancelled inside its wait: nothing of it stays queued, so later rounds touch no
// dead frame (the thread made after it reuses its stack and scribbles over it).
void* waitForFinalizers(void* reached) {
  GC::WaitForPendingFinalizers();
  static_cast<std::atomic<bool>*>(reached)->store(true);
  return nullptr;
}

// Keeps its scribbled frame until told to end: the thread's own end would write over it again.
void* scribbleOverTheStack(void* done) {
  unsigned char frame[64 * 1024];
  std::memset(frame, 0xA5, sizeof frame);
  asm volatile("" : : "r"(frame) : "memory");
  while (!static_cast<std::atomic<bool>*>(done)->load()) sched_yield();
  return nullptr;
}

TEST(FinalizerThread, AWaiterCancelledInItsWaitLeavesNothingBehind) {
  std::atomic<bool> returned{false};
  testkit::HeldFinalizer held;

  pthread_t waiter;
  ASSERT_EQ(pthread_create(&waiter, nullptr, waitForFinalizers, &returned), 0);
  // Its wait is the first point where it can be cancelled; it cannot return while the finalizer is held.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(pthread_cancel(waiter), 0);
  void* result = nullptr;
  ASSERT_EQ(pthread_join(waiter, &result), 0);
  EXPECT_EQ(result, PTHREAD_CANCELED);
  EXPECT_FALSE(returned.load());
  std::atomic<bool> done{false};
  pthread_t scribbler;
  ASSERT_EQ(pthread_create(&scribbler, nullptr, scribbleOverTheStack, &done), 0);

  held.open();
  Counters c;
  for (int i = 0; i < 1000; ++i) gcnew<Finalizable>(c);
  GC::WaitForPendingFinalizers();
  for (int i = 0; i < 1000; ++i) gcnew<Finalizable>(c);
  GC::WaitForPendingFinalizers();
  done = true;
  ASSERT_EQ(pthread_join(scribbler, nullptr), 0);
  EXPECT_EQ(c.finalized, 2000);
  EXPECT_EQ(c.destroyed, 2000);
}

// ---- A child made by fork() finalizes what it drops on a finalizer thread of its own, also when
// other threads held the queue's and the heap's locks as it was made; the parent goes on.
void dropAndWaitInTheChild() {
  alarm(20);
  Counters c;
  std::vector<clr::Ref<clr::Object>> held;
  for (int i = 0; i < 2000; ++i) {
    held.push_back(gcnew<Finalizable>(c));
    if (i % 3 == 0) held.push_back(gcnew<Plain>());
  }
  held.clear();
  GC::WaitForPendingFinalizers();
  require(c.finalized == 2000 && c.destroyed == 2000, "not every drop was finalized and freed once");
  require(c.finalizedElsewhere == 0, "finalized off the finalizer thread");
  std::_Exit(0);
}

class ForkDeathTest : public testing::TestWithParam<bool> {};

TEST_P(ForkDeathTest, TheChildFinalizesWhatItDropsOnceAndTheParentGoesOn) {
  const bool busy = GetParam();
  if (busy && kSanitized)
    GTEST_SKIP() << "the sanitizer's own allocator keeps the locks other threads held at the fork";
  Counters parent;
  // The parent's finalizer thread runs: the child inherits no thread but its state.
  gcnew<Finalizable>(parent);
  GC::WaitForPendingFinalizers();
  std::atomic<bool> stop{false};
  std::vector<std::thread> others;
  if (busy) {
    // Objects made on one thread and freed on another move through the heap's shared lists;
    // drops past the backlog take the throttle's lock.
    for (int t = 0; t < 3; ++t) {
      others.emplace_back([&] {
        while (!stop.load()) {
          std::vector<clr::Ref<clr::Object>> made;
          for (int i = 0; i < 512; ++i) {
            made.push_back(gcnew<Finalizable>(parent));
            made.push_back(gcnew<Plain>());
          }
          std::thread([m = std::move(made)]() mutable { m.clear(); }).join();
        }
      });
    }
  }
  for (int i = 0; i < (busy ? 8 : 1); ++i) {
    EXPECT_EXIT(dropAndWaitInTheChild(), testing::ExitedWithCode(0), "") << "fork " << i;
    if (HasFailure()) break;
  }
  stop = true;
  for (std::thread& t : others) t.join();
  Counters after;
  for (int i = 0; i < 100; ++i) gcnew<Finalizable>(after);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(after.finalized, 100);
  EXPECT_EQ(parent.finalized.load(), parent.destroyed.load());
  EXPECT_EQ(parent.finalizedElsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(WhileOthersWork, ForkDeathTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Busy" : "Quiet"; });

}  // namespace
