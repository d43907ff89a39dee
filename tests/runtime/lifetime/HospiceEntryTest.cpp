// Hospice entries and the finalizer side's hand-over, for every way of deleting a T.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <thread>

#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/MostlyDeadObject.h>

#include "runtime/Hospice.h"

#include "runtime/lifetime/Natives.h"

namespace {

using namespace lifetime_test;

template <class Kind>
class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override { Kind::reset(); }
};
TYPED_TEST_SUITE(EntryTest, Kinds);

// Storage for one entry, as the hospice provides it.
struct alignas(DiscardedObjectsHospice::kSlotAlignment) SlotStorage {
  unsigned char bytes[DiscardedObjectsHospice::kSlotSize];
};

TYPED_TEST(EntryTest, DeletingAnEntryThroughItsBaseDeletesTheObjectItsOwnWayAndKeepsTheStorage) {
  using Native = typename TypeParam::Native;
  SlotStorage slot;
  MostlyDeadObject* entry = ::new (&slot) MostlyDeadType<Native>(TypeParam::make());

  // The base's deallocation function is empty: the slot's storage stays where it is.
  delete entry;
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_TRUE(TypeParam::deletedItsOwnWay());

  // The slot can take another entry at once.
  entry = ::new (&slot) MostlyDeadType<Native>(TypeParam::make());
  entry->~MostlyDeadObject();
  EXPECT_EQ(TypeParam::deleted(), 2);
  EXPECT_EQ(TypeParam::tally().constructed, 2);
}

TYPED_TEST(EntryTest, AnEntryOverNullDeletesNothing) {
  SlotStorage slot;
  MostlyDeadObject* entry = ::new (&slot) MostlyDeadType<typename TypeParam::Native>(nullptr);
  delete entry;
  EXPECT_EQ(TypeParam::deleted(), 0);
}

TYPED_TEST(EntryTest, TheHospiceHoldsTheObjectUntilItDrainsThenDeletesItOnce) {
  DiscardedObjectsHospice hospice(4);
  hospice.addOne(TypeParam::make());
  EXPECT_EQ(hospice.getCount(), 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1);
  EXPECT_EQ(TypeParam::deleted(), 0);

  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_TRUE(TypeParam::deletedItsOwnWay());
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 0);
  EXPECT_EQ(TypeParam::deleted(), 1);
}

TYPED_TEST(EntryTest, WithoutAFreeSlotTheObjectIsDeletedAtOnceAndNotCounted) {
  DiscardedObjectsHospice hospice(1);
  hospice.addOne(TypeParam::make());
  hospice.addOne(TypeParam::make());
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_TRUE(TypeParam::deletedItsOwnWay());
  EXPECT_EQ(hospice.getCount(), 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1);
  hospice.destroyDiscardedObjects();
  EXPECT_EQ(TypeParam::deleted(), 2);
}

// Blocks the thread that destroys it until released; tells when it has started.
class Blocker {
 public:
  static inline std::atomic<bool> entered{false};
  static inline std::atomic<bool> release{false};
  ~Blocker() {
    entered = true;
    while (!release) std::this_thread::yield();
  }
};

TEST(HospiceHandOver, NullReturnsWithoutTakingTheSection) {
  DiscardedObjectsHospice hospice(4);
  hospice.addOne(new Blocker);
  Blocker::entered = false;
  Blocker::release = false;
  // The drain holds the section while the blocker's destructor waits.
  std::thread drainer([&] { hospice.destroyDiscardedObjects(); });
  while (!Blocker::entered) std::this_thread::yield();

  // Waiting for the section here would never end.
  hospice.addOne(static_cast<ClassDeallocNative*>(nullptr));

  Blocker::release = true;
  drainer.join();
  EXPECT_EQ(hospice.getCount(), 1);
}

// On destruction, asks the hospice for its count from another thread, which needs the section:
// a deletion made while the deleting thread holds it would never finish.
class SectionProbe {
 public:
  static inline DiscardedObjectsHospice* hospice = nullptr;
  static inline std::atomic<int> probed{0};
  ~SectionProbe() {
    std::thread other([] { hospice->getCount(); });
    other.join();
    ++probed;
  }
};

TEST(HospiceHandOver, TheFallbackDeletionRunsOutsideTheSection) {
  DiscardedObjectsHospice hospice(0);
  SectionProbe::hospice = &hospice;
  SectionProbe::probed = 0;
  hospice.addOne(new SectionProbe);
  EXPECT_EQ(SectionProbe::probed, 1);
  EXPECT_EQ(hospice.getCount(), 0);
}

TEST(HospiceHandOver, DisposingDeletesOnTheCallingThreadAndLeavesTheFieldNull) {
  ClassDeallocKind::reset();
  ClassDeallocNative* owned = new ClassDeallocNative;
  corebrix::releaseOwned(owned, true);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(ClassDeallocNative::tally.destroyed, 1);
  EXPECT_EQ(ClassDeallocNative::tally.deallocated, 1);
  corebrix::releaseOwned(owned, true);
  corebrix::releaseOwned(owned, false);
  EXPECT_EQ(ClassDeallocNative::tally.destroyed, 1);
}

}  // namespace
