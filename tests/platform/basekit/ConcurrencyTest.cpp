// What the base library promises across threads; run under ThreadSanitizer too.
#include <basekit/AString.h>
#include <basekit/Allor.h>
#include <basekit/Debug.h>
#include <basekit/Referenceable.h>
#include <win/Windows.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The counter goes up in the constructor and down in the destructor, so it is back at 0 only when
// every object made has been destroyed.
struct Watched : ReferenceableClass {
  static inline std::atomic<int> live{0};
  Watched() { ++live; }
  ~Watched() { --live; }
};

// Each round, one link is released on another thread at the moment its object dies here.
TEST(BasekitConcurrencyTest, LinkReleasedElsewhereWhileTheObjectDies) {
  for (int round = 0; round < 500; ++round) {
    auto* object = new Watched;
    // This link lives on the heap so that the other thread can end it with delete. The link named
    // kept refers to the same object and stays on this thread, to be read after both deletes.
    auto* link = new ProxyLink(object->asReferenceableClass());
    ProxyLink kept(object->asReferenceableClass());
    // The latch counts both threads, so neither goes on until the other has arrived, which brings
    // the two deletes as close together as the scheduler allows. Either may come first, and the
    // rounds give both orders a chance.
    std::latch start(2);
    std::thread finalizer([&] {
      start.arrive_and_wait();
      delete link;
    });
    start.arrive_and_wait();
    delete object;
    // The lambda captures start and link by reference, so the thread must have finished before
    // this round's variables go out of scope.
    finalizer.join();
    ASSERT_EQ(kept.ptr(), nullptr);
  }
  EXPECT_EQ(Watched::live, 0);
}

// A finalizer-like thread releases links that the application's thread made, while that
// thread goes on making links and destroying objects.
TEST(BasekitConcurrencyTest, LinksDrainedByAFinalizerThread) {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<ProxyLink*> queue;
  bool done = false;
  std::thread finalizer([&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return done || !queue.empty(); });
      // The wait ends with an empty queue only when done is set, so links still queued at shutdown
      // are deleted before the thread returns.
      if (queue.empty()) return;
      ProxyLink* link = queue.front();
      queue.pop_front();
      // The mutex is dropped during the delete so that it can overlap with the other thread making
      // links and destroying objects. Holding it here would serialise part of what the test is
      // meant to exercise.
      lock.unlock();
      delete link;
      lock.lock();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    auto object = std::make_unique<Watched>();
    for (int j = 0; j < 3; ++j) {
      auto* link = new ProxyLink(object->asReferenceableClass());
      // The link is checked before it is queued, because once it is in the queue the finalizer may
      // delete it at any moment.
      ASSERT_EQ(link->ptr(), object->asReferenceableClass());
      std::lock_guard<std::mutex> lock(mutex);
      queue.push_back(link);
    }
    wake.notify_one();
    // For odd i the object dies here, for even i at the end of the iteration by its unique_ptr.
    // Either way its three links may still be queued or be in the middle of deletion.
    if (i % 2) object.reset();
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Setting done under the mutex keeps the finalizer from missing it between testing its
    // condition and going to sleep.
    done = true;
  }
  wake.notify_one();
  finalizer.join();
  EXPECT_EQ(Watched::live, 0);
}

TEST(BasekitConcurrencyTest, StringCopiesOnManyThreads) {
  // Taken as a baseline, since other strings may already be alive. The inner block ends shared as
  // well, so the count must return to exactly this value.
  const int64_t blocks = AfxLiveStringBlocks();
  {
    const AString shared(L"shared between threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&shared, t] {
        for (int i = 0; i < 2000; ++i) {
          AString copy(shared);
          AString other;
          other = copy;
          // On every third pass other, just assigned from copy, is overwritten. The check below
          // then shows that writing to one string leaves the strings it was copied from unchanged.
          if (i % 3 == 0) other.format_impl(L"%s %d", copy.astr(), t);
          ASSERT_EQ(copy, shared);
        }
      });
    }
    for (auto& th : threads) th.join();
  }
  EXPECT_EQ(AfxLiveStringBlocks(), blocks);
}

TEST(BasekitConcurrencyTest, TreeNodesFromManyThreads) {
  const int64_t base = TreeNodeAllocator::liveNodes();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      std::vector<void*> held;
      for (int i = 0; i < 5000; ++i) {
        // Each node is stamped with its thread's number, so a node handed to two threads at once
        // would show the wrong number when it is checked before release.
        auto* node = static_cast<int*>(TreeNodeAllocator::allocate(1, 48, nullptr));
        *node = t;
        held.push_back(node);
        // One node is released for every three allocated, which mixes both calls on each thread.
        // That is 1667 releases in 5000 passes, leaving 3333 nodes for the loop below.
        if (i % 3 == 0) {
          ASSERT_EQ(*static_cast<int*>(held.front()), t);  // nobody else was handed our node
          TreeNodeAllocator::deallocate(held.front());
          held.erase(held.begin());
        }
      }
      for (void* p : held) {
        ASSERT_EQ(*static_cast<int*>(p), t);
        TreeNodeAllocator::deallocate(p);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(TreeNodeAllocator::liveNodes(), base);
}

TEST(BasekitConcurrencyTest, CriticalSectionIsRecursiveAndExclusive) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EXPECT_TRUE(TryEnterCriticalSection(&section));  // the owner may enter again
  bool otherGotIt = true;
  // The attempt needs another thread, since the owner would succeed. Joining at once makes the
  // result readable on the next line.
  std::thread([&] { otherGotIt = TryEnterCriticalSection(&section) != 0; }).join();
  EXPECT_FALSE(otherGotIt);
  // Two leaves match the enter and the successful try above. With only one, the workers below
  // would wait forever.
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);

  int counter = 0;  // guarded by the section only
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        // The section is entered twice on each pass, so it becomes free for the others only at the
        // second leave. A lost increment would leave the total below 4 * 10000.
        EnterCriticalSection(&section);
        EnterCriticalSection(&section);
        ++counter;
        LeaveCriticalSection(&section);
        LeaveCriticalSection(&section);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(counter, 40000);
  DeleteCriticalSection(&section);
}

TEST(BasekitConcurrencyTest, ReportsFromOtherThreadsAreCaptured) {
  DbgCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) dbgCrash("Assertion failed: line %d of %s\n", t, L"worker.h");
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(capture.reports().size(), 200u);
}

}  // namespace
