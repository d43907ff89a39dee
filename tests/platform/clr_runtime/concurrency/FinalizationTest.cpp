#include <clr/GC.h>
#include <clr/IDisposable.h>

#include <gtest/gtest.h>

#include "Finalizable.h"
#include "support/HeldFinalizer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using clr::GC;
using clr::gcnew;
using clr::Ref;

using finalization::Counters;
using finalization::Finalizable;

// The runtime's disposal pattern.
class Resource final : public clr::IDisposable {
 public:
  explicit Resource(Counters& c) : m_c(c) {}
  ~Resource() override {
    ++m_c.destroyed;
    destroyer = std::this_thread::get_id();
  }
  // The cleanup comes first and the suppression second; the last release then frees the object
  // without queueing it.
  void Dispose() override {
    Dispose(true);
    GC::SuppressFinalize(this);
  }
  void Finalize() override {
    ++m_c.finalized;
    Dispose(false);
  }
  void Dispose(bool disposing) {
    // The conditional yields an lvalue, so the single increment lands in whichever static counter
    // the flag selects.
    ++(disposing ? disposedTrue : disposedFalse);
    GC::KeepAlive(this);
  }
  // Shared by all instances and kept between tests, so a test that reads these counters sets them
  // to 0 first.
  static inline std::atomic<int> disposedTrue{0};
  static inline std::atomic<int> disposedFalse{0};
  // Not atomic: the disposal test reads it after its own thread has destroyed the first object and
  // before it queues the second.
  static inline std::thread::id destroyer;

 private:
  Counters& m_c;
};

// Has no Finalize override, so its last release leads straight to the destructor.
class Plain final : public clr::Object {
 public:
  explicit Plain(Counters& c) : m_c(c) {}
  ~Plain() override {
    ++m_c.destroyed;
    if (GC::IsFinalizerThread()) ++m_c.destroyedOnFinalizerThread;
  }

 private:
  Counters& m_c;
};

TEST(Finalization, RunsOnceOnTheFinalizerThreadWhichThenFreesTheObject) {
  Counters c;
  // Sampled first because this count is not tied to the test's own Counters. The check below asks
  // for at least 200 more, which leaves room for other objects finalized meanwhile.
  uint64_t before = GC::FinalizedCount();
  {
    std::vector<Ref<Finalizable>> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(gcnew<Finalizable>(c));
  }
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, 200);
  EXPECT_EQ(c.finalizedElsewhere, 0);
  EXPECT_EQ(c.destroyed, 200);
  EXPECT_EQ(c.destroyedOnFinalizerThread, 200);
  EXPECT_GE(GC::FinalizedCount() - before, 200u);
  EXPECT_FALSE(GC::IsFinalizerThread());
}

TEST(Finalization, ObjectWithoutFinalizerIsFreedAtOnceOnTheReleasingThread) {
  Counters c;
  Ref<Plain> p = gcnew<Plain>(c);
  // The reference is moved into the closure, so q holds the only one and clearing it is the last
  // release, made on this thread. Without mutable, q would be const and could not be cleared.
  std::thread t([q = std::move(p), &c]() mutable {
    q = nullptr;
    EXPECT_EQ(c.destroyed, 1);
  });
  t.join();
  EXPECT_EQ(c.destroyed, 1);
  EXPECT_EQ(c.destroyedOnFinalizerThread, 0);
}

TEST(Finalization, DisposedObjectIsFreedAtOnceAndNeverFinalized) {
  Counters c;
  Resource::disposedTrue = 0;
  Resource::disposedFalse = 0;
  Ref<Resource> r = gcnew<Resource>(c);
  r->Dispose();
  r = nullptr;
  EXPECT_EQ(c.destroyed, 1);
  EXPECT_EQ(Resource::destroyer, std::this_thread::get_id());
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, 0);
  EXPECT_EQ(Resource::disposedTrue, 1);
  EXPECT_EQ(Resource::disposedFalse, 0);

  gcnew<Resource>(c);  // dropped undisposed
  GC::WaitForPendingFinalizers();
  // The counters carry on from the first half: destroyed goes from 1 to 2, while disposedTrue
  // stays at 1 because the finalizer calls Dispose(false).
  EXPECT_EQ(c.finalized, 1);
  EXPECT_EQ(Resource::disposedFalse, 1);
  EXPECT_EQ(Resource::disposedTrue, 1);
  EXPECT_EQ(c.destroyed, 2);
}

TEST(Finalization, ReRegisterForFinalizeUndoesSuppression) {
  Counters c;
  Ref<Finalizable> f = gcnew<Finalizable>(c);
  // Both calls happen while f still holds the object; the later registration decides what the
  // release does.
  GC::SuppressFinalize(f);
  GC::ReRegisterForFinalize(f);
  f = nullptr;
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, 1);
  EXPECT_EQ(c.destroyedOnFinalizerThread, 1);
}

// Stores itself from Finalize: the object survives, and dies for good when dropped again
// unless it registered itself anew.
class Phoenix final : public Finalizable {
 public:
  Phoenix(Counters& c, bool reRegister) : Finalizable(c), m_reRegister(reRegister) {}
  void Finalize() override {
    Finalizable::Finalize();
    // A new Ref taken during finalization keeps the object alive when the finalizer thread lets go
    // of it.
    survivor = Ref<Phoenix>(this);
    if (m_reRegister) GC::ReRegisterForFinalize(this);
  }
  int payload = 42;
  // Static, so a test must empty it before its Counters go out of scope; an object left here would
  // touch them when destroyed.
  static inline Ref<Phoenix> survivor;

 private:
  bool m_reRegister;
};

// The parameter says whether Phoenix registers itself again: false leads to one finalization, true
// to two.
class Resurrection : public testing::TestWithParam<bool> {};

TEST_P(Resurrection, InsideFinalizeKeepsTheObjectUntilItsNextDeath) {
  const bool reRegister = GetParam();
  Counters c;
  gcnew<Phoenix>(c, reRegister);
  GC::WaitForPendingFinalizers();
  ASSERT_EQ(c.finalized, 1);
  ASSERT_EQ(c.destroyed, 0);
  ASSERT_TRUE(Phoenix::survivor);
  EXPECT_EQ(Phoenix::survivor->payload, 42);

  // Moving empties survivor, so last is the only reference and clearing it is the object's second
  // death. With re-registration the finalizer then fills survivor again.
  Ref<Phoenix> last = std::move(Phoenix::survivor);
  last = nullptr;
  if (reRegister) {
    GC::WaitForPendingFinalizers();
    EXPECT_EQ(c.finalized, 2);
    // Resurrected again by the second finalization; released without a third.
    ASSERT_TRUE(Phoenix::survivor);
    // Finalize stores and registers the object on each run, so without this call the next release
    // would resurrect it once more and destroyed would stay 0.
    GC::SuppressFinalize(Phoenix::survivor);
    Phoenix::survivor = nullptr;
  } else {
    EXPECT_EQ(c.destroyed, 1);  // freed at once, here, without a second finalization
    EXPECT_EQ(c.destroyedOnFinalizerThread, 0);
  }
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, reRegister ? 2 : 1);
  EXPECT_EQ(c.destroyed, 1);
  EXPECT_EQ(c.finalizedElsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(ReRegistered, Resurrection, testing::Bool());

// Objects shared between threads and dropped by all of them at once, mixed with objects each
// thread makes, disposes or drops itself: every registered object is finalized exactly once
// and every object freed exactly once.
TEST(Finalization, ObjectsDroppedConcurrentlyAreAllFinalizedAndFreed) {
  constexpr int threads = 8;
  constexpr int shared = 500;
  constexpr int own = 1000;
  Counters c;
  Counters plain;
  std::vector<Ref<Finalizable>> pool;
  for (int i = 0; i < shared; ++i) pool.push_back(gcnew<Finalizable>(c));

  // Expects 9 arrivals, 8 workers and the main thread, so the pool is cleared only after each
  // worker has made its copies.
  std::latch copied(threads + 1);
  std::latch go(1);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::vector<Ref<clr::Object>> mine(pool.begin(), pool.end());
      copied.count_down();
      go.wait();
      // Seeding with the thread number gives each worker its own, repeatable order, so the shared
      // objects are released in different orders.
      std::shuffle(mine.begin(), mine.end(), std::mt19937(t));
      for (int i = 0; i < own; ++i) {
        Ref<Finalizable> f = gcnew<Finalizable>(c);
        if (i % 3 == 0) GC::SuppressFinalize(f);
        // On even rounds a second reference keeps the object past the end of the iteration; on odd
        // rounds it dies there.
        if (i % 2 == 0) mine.push_back(f);
        mine.push_back(gcnew<Plain>(plain));
        // Drops from the front, where the shared objects lie, so their releases mix with new
        // allocations. The minimum keeps the range inside the vector.
        if (i % 5 == 0) mine.erase(mine.begin(), mine.begin() + std::min<std::size_t>(mine.size(), 7));
      }
      mine.clear();
      GC::WaitForPendingFinalizers();
    });
  }
  copied.arrive_and_wait();
  // Main gives up its references before the start signal, so the last release of a shared object
  // falls to a worker.
  pool.clear();
  go.count_down();
  for (std::thread& w : workers) w.join();
  GC::WaitForPendingFinalizers();

  // Multiples of 3 from 0 to 999 number (1000 + 2) / 3 = 334, so 8 threads suppress 2672. That
  // leaves 500 + 8000 - 2672 = 5828 finalizations, while all 8500 objects are destroyed.
  const int suppressed = threads * ((own + 2) / 3);
  EXPECT_EQ(c.finalized, shared + threads * own - suppressed);
  EXPECT_EQ(c.destroyed, shared + threads * own);
  EXPECT_EQ(c.finalizedElsewhere, 0);
  EXPECT_EQ(plain.destroyed, threads * own);
  EXPECT_EQ(plain.destroyedOnFinalizerThread, 0);
}

// Threads that come and go, one after another: what each dropped before it ended is finalized,
// also what its thread-local objects drop as they are destroyed after the thread's own queue
// was let go (the first holder is made before the thread's first drop, so it is destroyed
// after the queue's end of thread).
struct DropsAtThreadEnd {
  Ref<clr::Object> held;
  ~DropsAtThreadEnd() { held = nullptr; }
};
thread_local DropsAtThreadEnd t_dropsAtEnd;

TEST(Finalization, WhatEndedThreadsDroppedIsFinalizedOnceAndFreed) {
  constexpr int threads = 64;
  constexpr int each = 50;
  Counters c;
  for (int t = 0; t < threads; ++t) {
    std::thread([&] {
      t_dropsAtEnd.held = gcnew<Finalizable>(c);
      for (int i = 0; i < each; ++i) gcnew<Finalizable>(c);
    }).join();
  }
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, threads * (each + 1));
  EXPECT_EQ(c.destroyed, threads * (each + 1));
  EXPECT_EQ(c.finalizedElsewhere, 0);
}

// A finalizer blocked on what the dropping thread holds: the thread must not wait on it for every
// object it drops past the backlog, nor for ever.
class Blocking : public clr::Object {
 public:
  explicit Blocking(std::mutex& gate) : m_gate(gate) {}
  void Finalize() override { std::lock_guard<std::mutex> lock(m_gate); }

 private:
  std::mutex& m_gate;
};

TEST(Finalization, ADroppingThreadDoesNotWaitOnABlockedFinalizerForEachObject) {
  std::mutex gate;
  const auto start = std::chrono::steady_clock::now();
  {
    std::lock_guard<std::mutex> hold(gate);
    for (int i = 0; i < 50000; ++i) gcnew<Blocking>(gate);
  }
  // A wait of a few milliseconds, not one per object dropped past the backlog.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  GC::WaitForPendingFinalizers();
}

// While the finalizer thread is held, threads drop far more than their own queues hold: what
// does not fit waits in the shared queue, and every object is still finalized and freed once.
class Gated final : public Finalizable {
 public:
  Gated(Counters& c, std::mutex& gate) : Finalizable(c), m_gate(gate) {}
  void Finalize() override {
    std::lock_guard<std::mutex> lock(m_gate);
    Finalizable::Finalize();
  }

 private:
  std::mutex& m_gate;
};

TEST(Finalization, WhatOverflowsAThreadsQueueIsFinalizedOnceAndFreed) {
  constexpr int threads = 4;
  constexpr int each = 20000;  // several times what a thread's queue holds
  Counters c;
  std::mutex gate;
  {
    std::unique_lock<std::mutex> hold(gate);
    gcnew<Gated>(c, gate);  // the finalizer thread waits on it until every thread has dropped
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
      workers.emplace_back([&c] {
        for (int i = 0; i < each; ++i) gcnew<Finalizable>(c);
      });
    for (std::thread& w : workers) w.join();
  }
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, threads * each + 1);
  EXPECT_EQ(c.destroyed, threads * each + 1);
  EXPECT_EQ(c.finalizedElsewhere, 0);
}

// Each finalization queues the next link, so the queue is never empty until the chain ends.
class Link final : public clr::Object {
 public:
  struct Chain {
    std::atomic<bool> stop{false};
    std::atomic<int> links{0};
  };
  // Bounds the chain, so a wait that followed every new link would still end and could be told by
  // the count.
  static constexpr int kLongest = 1'000'000;
  explicit Link(Chain& chain) : m_chain(chain) {}
  void Finalize() override {
    // fetch_add returns the old value, so adding 1 gives this link's own number, 1 for the first.
    // The next link is dropped at once and thus queued before this finalizer returns.
    if (m_chain.links.fetch_add(1) + 1 < kLongest && !m_chain.stop.load()) gcnew<Link>(m_chain);
  }

 private:
  Chain& m_chain;
};

// Waiting covers what was queued before the call, not what others keep queueing meanwhile.
TEST(Finalization, WaitingReturnsWhileOtherThreadsKeepQueueing) {
  Link::Chain chain;
  Counters c;
  gcnew<Link>(chain);
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t) {
    producers.emplace_back([&] {
      for (int i = 0; i < 100'000 && !chain.stop.load(); ++i) gcnew<Finalizable>(c);
    });
  }
  GC::WaitForPendingFinalizers();
  // Read before stop is set, to capture how far the chain had come when the wait returned.
  const int linksWhenReturned = chain.links.load();
  chain.stop = true;
  for (std::thread& p : producers) p.join();
  // One wait may miss a link queued after it began, so waiting repeats until a whole pass adds
  // none. Starting at -1, which no count equals, forces at least one pass. The links refer to
  // locals that must outlive them.
  for (int before = -1; before != chain.links.load();) {
    before = chain.links.load();
    GC::WaitForPendingFinalizers();
  }
  EXPECT_LT(linksWhenReturned, Link::kLongest) << "the wait lasted until the chain ran out";
  EXPECT_GE(linksWhenReturned, 1);
  EXPECT_EQ(c.finalized.load(), c.destroyed.load());
}

// A finalizer that is mid-run when the wait begins holds the wait until it has finished.
TEST(Finalization, WaitingDoesNotReturnWhileAFinalizerItWaitsForRuns) {
  std::atomic<bool> returned{false};
  testkit::HeldFinalizer held;
  std::thread waiter([&] {
    GC::WaitForPendingFinalizers();
    returned = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(returned.load());
  held.open();
  waiter.join();
  EXPECT_TRUE(returned.load());
}

// The wait queues behind what is already waiting, in the same batch: it returns only once every
// object dropped before it was finalized.
TEST(Finalization, WaitingCoversEverythingQueuedBeforeItInOneBatch) {
  testkit::HeldFinalizer held;
  // Queued while the finalizer thread is held, so they and the wait's turn are taken together;
  // each takes long enough that a wait released early reads the count well short.
  class Slow final : public clr::Object {
   public:
    explicit Slow(std::atomic<int>& finalized) : m_finalized(finalized) {}
    void Finalize() override {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++m_finalized;
    }

   private:
    std::atomic<int>& m_finalized;
  };
  std::atomic<int> finalized{0};
  constexpr int kQueued = 100;
  for (int i = 0; i < kQueued; ++i) gcnew<Slow>(finalized);
  std::atomic<int> finalizedWhenReturned{-1};
  std::thread waiter([&] {
    GC::WaitForPendingFinalizers();
    finalizedWhenReturned = finalized.load();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  held.open();
  waiter.join();
  EXPECT_EQ(finalizedWhenReturned.load(), kQueued);
}

// Finalizers queued when the process ends are abandoned: it neither waits for them nor
// crashes; the exit status is the one the program chose.
class ProcessExit : public testing::TestWithParam<const char*> {};

TEST_P(ProcessExit, IsPromptAndCleanWithSlowFinalizersStillQueued) {
  std::vector<char*> argv{const_cast<char*>(CLR_EXIT_HELPER)};
  // The empty parameter adds no argument, which selects the helper's return from main.
  if (*GetParam()) argv.push_back(const_cast<char*>(GetParam()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, CLR_EXIT_HELPER, nullptr, nullptr, argv.data(), environ), 0);
  // All queued finalizers together would sleep for 20 s.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  int status = 0;
  pid_t done = 0;
  // With WNOHANG, waitpid returns 0 while the child runs, so the loop ends on its exit, on an
  // error (-1) or at the deadline.
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (done == 0) {
    kill(pid, SIGKILL);
    // Reaps the killed child, so that no zombie is left behind.
    waitpid(pid, &status, 0);
    FAIL() << "the process did not exit";
  }
  ASSERT_EQ(done, pid);
  ASSERT_TRUE(WIFEXITED(status)) << "terminated by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  // Status 3 would mean that the helper's wait returned before the exit was done.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The third: a thread waiting for pending finalizers stays waiting while a finalizer it waits
// for ends the process.
INSTANTIATE_TEST_SUITE_P(Ways, ProcessExit, testing::Values("", "from-finalizer", "wait-while-exiting"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           const std::string way = i.param;
                           return way.empty()               ? std::string("ReturnFromMain")
                                  : way == "from-finalizer" ? std::string("ExitInAFinalizer")
                                                            : std::string("ExitInAFinalizerWhileWaited");
                         });

// A finalizer that waits for pending finalizers must not wait for itself.
class Waiting final : public Finalizable {
 public:
  using Finalizable::Finalizable;
  void Finalize() override {
    // Waits before counting, so a wait that blocked here would leave finalized short and hang the
    // test.
    GC::WaitForPendingFinalizers();
    Finalizable::Finalize();
  }
};

TEST(Finalization, WaitingForFinalizersInsideAFinalizerReturns) {
  Counters c;
  gcnew<Waiting>(c);
  // May be queued while the first object's finalizer is inside its wait; both must still be
  // finalized and freed.
  gcnew<Finalizable>(c);
  GC::WaitForPendingFinalizers();
  EXPECT_EQ(c.finalized, 2);
  EXPECT_EQ(c.destroyed, 2);
}

}  // namespace
