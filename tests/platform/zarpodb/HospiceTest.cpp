#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>

#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/ZarpoApplication.h>

#include "HospiceEntries.h"
#include "support/Exhaustion.h"

namespace {

class HospiceTest : public ::testing::Test {
 protected:
  // The tallies are static and outlive a test, so the absolute values expected below hold only if
  // each test starts from zero.
  void SetUp() override {
    TestPayload::s_live = 0;
    TestEntry::s_destroyed = 0;
  }
};

TEST_F(HospiceTest, EntriesWaitUntilDrainedAndAreDestroyedOnce) {
  DiscardedObjectsHospice hospice(8);
  // Each payload keeps a pointer to its counter, and these counters go out of scope before the
  // hospice does, so the drain has to come first.
  std::array<std::atomic<int>, 5> destroyed{};
  for (auto& d : destroyed) hospice.addOne(new TestPayload(&d));

  EXPECT_EQ(TestPayload::s_live, 5);
  EXPECT_EQ(hospice.getCount(), 5);
  EXPECT_EQ(hospice.getLiveEntryCount(), 5);
  EXPECT_EQ(hospice.getFreeSlotCount(), 3);

  EXPECT_EQ(hospice.destroyDiscardedObjects(), 5);
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_EQ(TestEntry::s_destroyed, 5);
  for (auto& d : destroyed) EXPECT_EQ(d, 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 0);
  EXPECT_EQ(hospice.getFreeSlotCount(), 8);
  EXPECT_EQ(hospice.getCount(), 5) << "the count is of entries added, not of entries alive";

  // With no entry left, a second drain must return 0 and leave the tally at 5; a higher tally
  // would mean a destructor ran twice.
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 0);
  EXPECT_EQ(TestEntry::s_destroyed, 5);
}

// With two slots taken, the third reservation yields nothing, so addOne skips the count and
// deletes the payload before it returns.
TEST_F(HospiceTest, FullPoolRefusesAndTheCallerDeletesAtOnce) {
  DiscardedObjectsHospice hospice(2);
  std::atomic<int> third{0};
  hospice.addOne(new TestPayload);
  hospice.addOne(new TestPayload);
  hospice.addOne(new TestPayload(&third));

  EXPECT_EQ(third, 1);
  EXPECT_EQ(TestPayload::s_live, 2);
  EXPECT_EQ(hospice.getCount(), 2);
  EXPECT_EQ(hospice.getFreeSlotCount(), 0);

  // The drain gives both slots back, so the next object is entered: the count goes from 2 to 3
  // while just one entry is alive.
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 2);
  hospice.addOne(new TestPayload);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1);
  EXPECT_EQ(hospice.getCount(), 3);
}

// No slot can ever be reserved here, so the hand-over amounts to a plain delete and the count
// stays at 0.
TEST_F(HospiceTest, ZeroCapacityEntersNothing) {
  DiscardedObjectsHospice hospice(0);
  hospice.addOne(new TestPayload);
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_EQ(hospice.getCount(), 0);
}

TEST_F(HospiceTest, NullIsIgnored) {
  DiscardedObjectsHospice hospice(1);
  // The type is spelled out because a bare nullptr gives the template nothing to deduce. The call
  // returns before it reserves a slot.
  hospice.addOne<TestPayload>(nullptr);
  EXPECT_EQ(hospice.getCount(), 0);
  EXPECT_EQ(hospice.getFreeSlotCount(), 1);
}

// The storage of destroyed entries is handed out again rather than grown.
TEST_F(HospiceTest, SlotsAreReused) {
  DiscardedObjectsHospice hospice(3);
  auto fill = [&hospice] {
    std::set<const void*> slots;
    for (int i = 0; i < 3; ++i) {
      auto* p = new TestPayload;
      hospice.addOne(p);
      // The entry's constructor wrote m_slot. Reading it after the hand-over is valid only while
      // the pool has room, since a refused payload would already be deleted.
      slots.insert(p->m_slot);
    }
    return slots;
  };
  const std::set<const void*> first = fill();
  hospice.destroyDiscardedObjects();
  const std::set<const void*> second = fill();
  // Three distinct addresses show that no slot was given out twice while in use. Comparing sets
  // leaves the order of reuse open.
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(first, second);
}

TEST_F(HospiceTest, FailedEntryConstructionLeavesSlotAndSectionFree) {
  DiscardedObjectsHospice hospice(2);
  // It can live on the stack because this specialisation of addOne never deletes the object it is
  // given.
  UnenterablePayload payload;
  EXPECT_THROW(hospice.addOne(&payload), std::runtime_error);
  // The constructor throws after the slot is reserved but before the count is raised, so the count
  // needs no undoing.
  EXPECT_EQ(hospice.getCount(), 0);
  EXPECT_EQ(hospice.getLiveEntryCount(), 0);
  EXPECT_EQ(hospice.getFreeSlotCount(), 2);
  // The drain must not take the abandoned slot for an entry.
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 0);
  // Both additions fit a capacity of 2 only if the abandoned slot became available again.
  hospice.addOne(new TestPayload);
  hospice.addOne(new TestPayload);
  EXPECT_EQ(hospice.getLiveEntryCount(), 2);
  EXPECT_EQ(TestPayload::s_live, 2);
}

TEST_F(HospiceTest, DestructorDestroysWhatIsLeft) {
  {
    DiscardedObjectsHospice hospice(4);
    for (int i = 0; i < 3; ++i) hospice.addOne(new TestPayload);
  }
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_EQ(TestEntry::s_destroyed, 3);
}

// A held object's destructor may release another object into the same hospice on the draining
// thread (the section is recursive); that entry waits for the next drain.
TEST_F(HospiceTest, EntryAddedWhileDrainingWaitsForNextDrain) {
  // The derived destructor runs inside the drain, while the entry deletes its payload, and so
  // calls addOne from within destroyDiscardedObjects.
  struct Releaser : TestPayload {
    DiscardedObjectsHospice* hospice;
    explicit Releaser(DiscardedObjectsHospice* h) : hospice(h) {}
    ~Releaser() override { hospice->addOne<TestPayload>(new TestPayload); }
  };
  DiscardedObjectsHospice hospice(4);
  // Without the explicit argument the template would deduce Releaser and miss the specialisation
  // for TestPayload.
  hospice.addOne<TestPayload>(new Releaser(&hospice));

  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1);
  EXPECT_EQ(hospice.getCount(), 2);
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(TestPayload::s_live, 0);
}

// The count wraps modulo 2^32 past INT32_MAX, and the drain settles and destroys the entries
// added across the wrap like any others.
TEST_F(HospiceTest, CountWrapsAndTheDrainStaysRightAcrossIt) {
  DiscardedObjectsHospice hospice(8);
  // Five additions from 2147483645 reach INT32_MAX after two, INT32_MIN after the third and
  // INT32_MIN + 2 after the fifth.
  hospice.setCountForTests(INT32_MAX - 2);
  std::array<std::atomic<int>, 5> destroyed{};
  for (auto& d : destroyed) hospice.addOne(new TestPayload(&d));
  EXPECT_EQ(hospice.getCount(), INT32_MIN + 2);
  EXPECT_EQ(hospice.getLiveEntryCount(), 5);
  EXPECT_EQ(hospice.getFreeSlotCount(), 3);
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 5);
  for (auto& d : destroyed) EXPECT_EQ(d, 1);
  hospice.addOne(new TestPayload);
  EXPECT_EQ(hospice.getLiveEntryCount(), 1);
  EXPECT_EQ(hospice.getFreeSlotCount(), 7);
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 1);
  EXPECT_EQ(TestPayload::s_live, 0);
}

TEST_F(HospiceTest, CapacityChangesKeepLiveEntries) {
  DiscardedObjectsHospice hospice(2);
  hospice.addOne(new TestPayload);
  hospice.addOne(new TestPayload);
  hospice.setCapacityForTests(5);
  EXPECT_EQ(hospice.getCapacity(), 5);
  EXPECT_EQ(hospice.getFreeSlotCount(), 3);
  for (int i = 0; i < 3; ++i) hospice.addOne(new TestPayload);
  EXPECT_EQ(hospice.getLiveEntryCount(), 5);

  // Shrinking below the five live entries evicts none of them. Free slots read 0, not 1 - 5 = -4,
  // new objects are refused, and only after the drain does the single slot become free.
  hospice.setCapacityForTests(1);
  EXPECT_EQ(hospice.getFreeSlotCount(), 0);
  std::atomic<int> refused{0};
  hospice.addOne(new TestPayload(&refused));
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(hospice.getLiveEntryCount(), 5);
  EXPECT_EQ(hospice.destroyDiscardedObjects(), 5);
  EXPECT_EQ(hospice.getFreeSlotCount(), 1);
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_THROW(hospice.setCapacityForTests(-1), std::invalid_argument);
}

// Deleting an entry through its base runs the destructors and frees nothing: the storage here
// is on the stack, so a real deallocation would be caught by the sanitizers.
TEST_F(HospiceTest, DeleteThroughBaseFreesNoStorage) {
  alignas(TestEntry) unsigned char storage[sizeof(TestEntry)];
  std::atomic<int> destroyed{0};
  // The payload is on the heap and is really freed by the entry's destructor; only the entry's own
  // storage is left alone.
  MostlyDeadObject* entry = ::new (storage) TestEntry(new TestPayload(&destroyed));
  delete entry;
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(TestEntry::s_destroyed, 1);
}

// When destroyed, drains the hospice again from inside the drain, and hands its successor over
// before or after that; nothing here allocates.
struct NestingPayload : TestPayload {
  NestingPayload(std::atomic<int>* destroyed, DiscardedObjectsHospice* hospice, TestPayload* successor,
                 bool handOverFirst, int* nestedDestroyed)
      : TestPayload(destroyed),
        hospice(hospice),
        successor(successor),
        handOverFirst(handOverFirst),
        nestedDestroyed(nestedDestroyed) {}
  ~NestingPayload() override {
    if (handOverFirst) hospice->addOne(successor);
    *nestedDestroyed += hospice->destroyDiscardedObjects();
    if (!handOverFirst) hospice->addOne(successor);
  }
  DiscardedObjectsHospice* hospice;
  TestPayload* successor;
  bool handOverFirst;
  int* nestedDestroyed;
};

// Draining needs no memory: with every allocation failing, drains nested two deep inside entry
// destructors destroy each entry once, and an entry handed over while they all run waits for the
// next call.
TEST(HospiceExhaustionDeathTest, NestedDrainsWithoutMemoryDestroyEachEntryOnce) {
  TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT();
  testkit::expectChildSucceeds([] {
    constexpr int kEntries = 300;
    DiscardedObjectsHospice hospice(512);
    std::array<std::atomic<int>, kEntries + 2> destroyed{};
    int nested = 0;
    // The later one runs first (the newest go first) and drains before it hands over: its
    // successor comes after every drain began. The earlier one, reached by that nested drain,
    // hands over first: its successor is destroyed by its own nested drain.
    auto* lateSuccessor = new TestPayload(&destroyed[kEntries]);
    auto* earlySuccessor = new TestPayload(&destroyed[kEntries + 1]);
    for (int i = 0; i < kEntries; ++i) {
      if (i == 250)
        hospice.addOne<TestPayload>(
            new NestingPayload(&destroyed[i], &hospice, lateSuccessor, false, &nested));
      else if (i == 100)
        hospice.addOne<TestPayload>(
            new NestingPayload(&destroyed[i], &hospice, earlySuccessor, true, &nested));
      else
        hospice.addOne(new TestPayload(&destroyed[i]));
    }
    int first = 0;
    int second = 0;
    int liveBetween = 0;
    int lateBetween = 0;
    {
      const testkit::Ballast ballast;
      first = hospice.destroyDiscardedObjects();
      liveBetween = hospice.getLiveEntryCount();
      lateBetween = destroyed[kEntries];
      second = hospice.destroyDiscardedObjects();
    }
    bool once = true;
    for (auto& d : destroyed) once = once && d == 1;
    std::fprintf(stderr,
                 "drained %d and %d (%d nested), %d left between, late successor destroyed %d times\n", first,
                 second, nested, liveBetween, lateBetween);
    return first + nested == kEntries + 1 && liveBetween == 1 && lateBetween == 0 && second == 1 && once &&
                   TestPayload::s_live == 0
               ? 0
               : 1;
  });
}

// The setting is static, so the first expectation relies on earlier tests leaving it true, and the
// last setter call restores it for later ones.
TEST(HospiceFreeAfterDestroyed, DefaultsToTrueAndSetterReturnsPrevious) {
  EXPECT_TRUE(DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed());
  EXPECT_TRUE(DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(false));
  EXPECT_FALSE(DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed());
  EXPECT_FALSE(DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(true));
  EXPECT_TRUE(DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed());
}

}  // namespace
