#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/FaultInjection.h>
#include <zarpodb/ZarpoApplication.h>

#include "HospiceEntries.h"

namespace {

// Several releasing threads hand objects over while the application's thread drains; the pool
// is small, so some hand-overs find it full and delete at once.
TEST(HospiceConcurrency, EveryObjectIsDestroyedOnceUnderContention) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 4000;
  constexpr int kCapacity = 64;
  TestPayload::s_live = 0;
  TestEntry::s_destroyed = 0;

  auto app = ZarpoApplication::create(kCapacity);
  DiscardedObjectsHospice& hospice = app->getDiscardedObjectsHospice();
  std::vector<std::atomic<int>> destroyed(kThreads * kPerThread);
  std::atomic<int> running{kThreads};
  // Producers hold their second half back until a drain has freed slots, so slots are reused
  // however the threads are scheduled.
  std::atomic<bool> drainedOnce{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        if (i == kPerThread / 2)
          while (!drainedOnce.load()) std::this_thread::yield();
        ZarpoApplication* current = ZarpoApplication::getApplication_();
        current->getDiscardedObjectsHospice().addOne(new TestPayload(&destroyed[t * kPerThread + i]));
      }
      running.fetch_sub(1);
    });
  }
  int drained = 0;
  while (running.load() != 0) {
    const int n = hospice.destroyDiscardedObjects();
    drained += n;
    if (n > 0) drainedOnce.store(true);
  }
  for (auto& th : threads) th.join();
  drained += hospice.destroyDiscardedObjects();

  for (int i = 0; i < kThreads * kPerThread; ++i) ASSERT_EQ(destroyed[i].load(), 1) << "object " << i;
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_EQ(drained, hospice.getCount()) << "every counted entry is destroyed by a drain, and only those";
  EXPECT_EQ(TestEntry::s_destroyed, drained);
  EXPECT_EQ(hospice.getLiveEntryCount(), 0);
  EXPECT_EQ(hospice.getFreeSlotCount(), kCapacity);
  // Far more entries went through than the pool holds, so slots were reused.
  EXPECT_GT(hospice.getCount(), kCapacity);
}

TEST(HospiceConcurrency, CriticalBlockExcludesOtherThreads) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  auto tryFromOtherThread = [&section] {
    BOOL entered = 0;
    std::thread([&] {
      entered = TryEnterCriticalSection(&section);
      if (entered) LeaveCriticalSection(&section);
    }).join();
    return entered != 0;
  };
  {
    DiscardedObjectsHospice::CriticalBlock block(section);
    EXPECT_FALSE(tryFromOtherThread());
    DiscardedObjectsHospice::CriticalBlock nested(section);  // the section is recursive
  }
  EXPECT_TRUE(tryFromOtherThread());
  DeleteCriticalSection(&section);
}

// An application made on one thread is seen, with its hospice, by a thread that starts later,
// and a flip of the free-after-destroyed setting is seen across threads without a race.
TEST(HospiceConcurrency, ApplicationAndSettingAreReadFromOtherThreads) {
  auto app = ZarpoApplication::create();
  std::atomic<bool> stop{false};
  std::atomic<int> seen{0};
  std::thread reader([&] {
    while (!stop.load()) {
      if (ZarpoApplication::getApplication_() == app.get()) seen.fetch_add(1);
      (void)DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed();
    }
  });
  for (int i = 0; i < 1000; ++i)
    DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(i % 2 == 0);
  DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(true);
  while (seen.load() == 0) std::this_thread::yield();
  stop = true;
  reader.join();
}

TEST(FaultInjectorConcurrency, ConsultFromAnotherThreadWhileArming) {
  FaultInjector::Guard guard;
  std::atomic<bool> stop{false};
  std::atomic<int> errors{0};
  std::thread caller([&] {
    while (!stop.load())
      if (FaultInjector::consult("Sample::update") != 0) errors.fetch_add(1);
  });
  for (int i = 0; i < 200; ++i) {
    FaultInjector::armError("Sample::update", 1);
    FaultInjector::CallRecorder recorder;
    FaultInjector::clearAll();
  }
  FaultInjector::armError("Sample::update", 1, FaultInjector::Repeat::Every);
  while (errors.load() == 0) std::this_thread::yield();
  stop = true;
  caller.join();
}

}  // namespace
