// Many threads drop owning and borrowing proxies while the application's thread drains the
// hospice: every owned object is deleted exactly once, whichever path it takes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <clr/GC.h>
#include <zarpodb/ZarpoApplication.h>

#include "runtime/OwnedValueProxy.h"
#include "Source/WeakOrOwnedProxy.h"

#include "runtime/lifetime/Natives.h"

namespace lifetime_test {

// Marks its own slot when deleted, so a second deletion or a missing one shows by index.
class Numbered {
 public:
  static inline std::vector<std::atomic<int>>* s_deletions = nullptr;
  explicit Numbered(int index) : m_index(index) {}
  ~Numbered() { (*s_deletions)[m_index].fetch_add(1, std::memory_order_relaxed); }

 private:
  int m_index;
};

class WatchedNumbered : public AObject, public ReferenceableClass {
 public:
  explicit WatchedNumbered(int index) : m_numbered(index) {}

 private:
  Numbered m_numbered;
};

// Its destructor drops an owner, whose finalizer hands an object to the hospice, and waits for
// that finalizer: a drain that destroyed it inside the hospice's section would never return.
class WaitsForFinalizers {
 public:
  ~WaitsForFinalizers();
};

}  // namespace lifetime_test

namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest {

using lifetime_test::Numbered;
using lifetime_test::WatchedNumbered;

class NumberedProxy
    : public corebrix::OwnedValueProxy<
          NumberedProxy, Numbered, "Quandrel::Zarpo::Proxy::DB::LifetimeTest::NumberedProxy", "Numbered"> {
 public:
  NumberedProxy(Numbered* object, bool owned) : OwnedValueProxy(object, owned) {}
};

class WatchedNumberedProxy
    : public corebrix::WeakOrOwnedProxy<WatchedNumberedProxy, WatchedNumbered,
                                        "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedNumberedProxy"> {
 public:
  WatchedNumberedProxy(WatchedNumbered* object, bool owned) : WeakOrOwnedProxy(object, owned) {}
};

class WaitsForFinalizersProxy
    : public corebrix::OwnedValueProxy<WaitsForFinalizersProxy, lifetime_test::WaitsForFinalizers,
                                       "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WaitsForFinalizersProxy",
                                       "WaitsForFinalizers"> {
 public:
  WaitsForFinalizersProxy(lifetime_test::WaitsForFinalizers* object, bool owned) : OwnedValueProxy(object, owned) {}
};

}  // namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest

lifetime_test::WaitsForFinalizers::~WaitsForFinalizers() {
  clr::gcnew<Quandrel::Zarpo::Proxy::DB::LifetimeTest::NumberedProxy>(new Numbered(0), true);
  clr::GC::WaitForPendingFinalizers();
}

namespace {

using namespace lifetime_test;
using namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest;

TEST(LifetimeStress, EveryOwnedObjectIsDeletedExactlyOnce) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 3000;
  constexpr int kTotal = kThreads * kPerThread;
  std::vector<std::atomic<int>> deletions(kTotal);
  Numbered::s_deletions = &deletions;

  // A small hospice, so that some finalizers find it full and delete at once.
  auto app = ZarpoApplication::create(32);
  DiscardedObjectsHospice& hospice = app->getDiscardedObjectsHospice();
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        const int index = t * kPerThread + i;
        switch (i % 4) {
          case 0:  // dropped owner: to the hospice, or deleted by the finalizer
            clr::gcnew<NumberedProxy>(new Numbered(index), true);
            break;
          case 1:  // disposed owner: deleted here
            clr::gcnew<NumberedProxy>(new Numbered(index), true)->Dispose();
            break;
          case 2:  // dropped weak-or-owned owner
            clr::gcnew<WatchedNumberedProxy>(new WatchedNumbered(index), true);
            break;
          case 3: {  // borrower: its link goes on the finalizer thread while the object dies here
            auto* watched = new WatchedNumbered(index);
            clr::gcnew<WatchedNumberedProxy>(watched, false);
            delete watched;
            break;
          }
        }
      }
      running.fetch_sub(1);
    });
  }
  while (running.load() != 0) hospice.destroyDiscardedObjects();
  for (auto& th : threads) th.join();
  clr::GC::WaitForPendingFinalizers();
  hospice.destroyDiscardedObjects();

  int deletedOnce = 0;
  for (int i = 0; i < kTotal; ++i) {
    ASSERT_EQ(deletions[i].load(), 1) << "object " << i;
    ++deletedOnce;
  }
  EXPECT_EQ(deletedOnce, kTotal);
  EXPECT_EQ(hospice.getLiveEntryCount(), 0);
  EXPECT_GT(hospice.getCount(), 0) << "some finalizers entered their object";
  app.reset();
  Numbered::s_deletions = nullptr;
}

// Eight threads drop owners while the application is destroyed and made again: a hand-off
// either enters a live application's hospice, which that application's destruction waits for,
// or finds none and deletes at once. Every object is deleted exactly once.
TEST(LifetimeStress, ApplicationDestroyedAndRecreatedWhileFinalizersHandObjectsOver) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  constexpr int kTotal = kThreads * kPerThread;
  std::vector<std::atomic<int>> deletions(kTotal);
  Numbered::s_deletions = &deletions;

  auto app = ZarpoApplication::create(64);
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        const int index = t * kPerThread + i;
        if (i % 2 == 0)
          clr::gcnew<NumberedProxy>(new Numbered(index), true);
        else
          clr::gcnew<WatchedNumberedProxy>(new WatchedNumbered(index), true);
      }
      running.fetch_sub(1);
    });
  }
  for (int cycles = 0; running.load() != 0 || cycles < 20; ++cycles) {
    app->getDiscardedObjectsHospice().destroyDiscardedObjects();
    app.reset();
    app = ZarpoApplication::create(64);
  }
  for (auto& th : threads) th.join();
  clr::GC::WaitForPendingFinalizers();
  app.reset();

  for (int i = 0; i < kTotal; ++i) ASSERT_EQ(deletions[i].load(), 1) << "object " << i;
  Numbered::s_deletions = nullptr;
}

// The drain destroys its entries outside the hospice's section, so a destructor may wait for
// a finalizer that hands an object to the same hospice.
TEST(LifetimeStress, ADrainedDestructorMayWaitForTheFinalizerThread) {
  std::vector<std::atomic<int>> deletions(1);
  Numbered::s_deletions = &deletions;
  auto app = ZarpoApplication::create(8);
  DiscardedObjectsHospice& hospice = app->getDiscardedObjectsHospice();
  clr::gcnew<WaitsForFinalizersProxy>(new WaitsForFinalizers, true);
  clr::GC::WaitForPendingFinalizers();
  ASSERT_EQ(hospice.getLiveEntryCount(), 1);

  auto drain = std::async(std::launch::async, [&hospice] { return hospice.destroyDiscardedObjects(); });
  if (drain.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fputs("the drain is deadlocked with the finalizer thread\n", stderr);
    std::abort();
  }
  EXPECT_EQ(drain.get(), 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1) << "the object handed over meanwhile waits for the next drain";
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(deletions[0].load(), 1);
  app.reset();
  Numbered::s_deletions = nullptr;
}

}  // namespace
