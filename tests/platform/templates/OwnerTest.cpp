/*
 * Checks that owning pointers and arrays delete what they hold exactly once, and that their
 * borrowing counterparts delete nothing. The typed tests run one deletion check over four kinds of
 * class, reading destructor and deallocation counters before and after an owner lets go. Other
 * tests rely on Tracker's live count, which the fixture also compares in TearDown with the
 * baseline it took in SetUp. Borrowed objects belong to the BorrowTest fixture, which frees them
 * before that final comparison.
 */
#include <Owner.h>
#include <OwnerArr.h>
#include <OwnerArrRef.h>
#include <OwnerRef.h>

#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <basekit/ArrImpl.h>
#include <basekit/Ownership.h>

#include "Tracking.h"
#include "WatchedFree.h"

// Stands in for the conversion framework, the only holder of the pass-key.
class InternalAPITypeConverter {
 public:
  static FriendOf<InternalAPITypeConverter> pass() { return FriendOf<InternalAPITypeConverter>(); }
};

namespace {

static_assert(sizeof(Owner<const Tracked>) == sizeof(void*));
static_assert(!std::is_copy_constructible_v<Owner<Tracked>>);
// A borrower has the size of one pointer, and getRef() returns an owner at the borrower's own
// address, as the tests below check.
static_assert(sizeof(OwnerRef<Tracked>) == sizeof(void*));
static_assert(sizeof(OwnerArrRef<Tracked>) == sizeof(void*));

// The four ways a class can be deleted.
struct VirtualBase {
  virtual ~VirtualBase() = default;
};
struct VirtualDerived : VirtualBase {
  ~VirtualDerived() override { ++s_destroyed; }
  static inline int s_destroyed = 0;
  // Makes the derived object larger than its base, so a deallocation passing sizeof(VirtualBase)
  // would show. With 8-byte pointers the sizes are 8 and 48.
  char payload[40] = {};
};

struct OwnDelete {
  ~OwnDelete() { ++s_destroyed; }
  static void* operator new(size_t size) { return ::operator new(size); }
  // The forwarded call passes no size, so a watched block is also noted globally, with size 0;
  // OwnDeleteKind therefore reads the counters kept here. A deletion that bypassed this operator
  // would leave s_frees unchanged.
  static void operator delete(void* p, size_t size) {
    ++s_frees;
    s_size = size;
    ::operator delete(p);
  }
  static inline int s_destroyed = 0;
  static inline int s_frees = 0;
  static inline size_t s_size = 0;
  int64_t payload[3] = {};
};

struct GlobalSized {
  ~GlobalSized() { ++s_destroyed; }
  static inline int s_destroyed = 0;
  int64_t payload[6] = {};
};

struct Trivial {
  int64_t payload[5] = {};
};
static_assert(std::is_trivially_destructible_v<Trivial>);

struct GlobalFrees {
  static int frees() { return watchedFree::count(); }
  static size_t size() { return watchedFree::size(); }
};

struct VirtualKind : GlobalFrees {
  using Held = VirtualBase;
  static Held* make() { return new VirtualDerived; }
  static int destroyed() { return VirtualDerived::s_destroyed; }
  static constexpr int kDestructorRuns = 1;
  static constexpr size_t kFreedSize = sizeof(VirtualDerived);
};
struct OwnDeleteKind {
  using Held = OwnDelete;
  static Held* make() { return new OwnDelete; }
  static int destroyed() { return OwnDelete::s_destroyed; }
  static int frees() { return OwnDelete::s_frees; }
  static size_t size() { return OwnDelete::s_size; }
  static constexpr int kDestructorRuns = 1;
  static constexpr size_t kFreedSize = sizeof(OwnDelete);
};
struct GlobalSizedKind : GlobalFrees {
  using Held = GlobalSized;
  static Held* make() { return new GlobalSized; }
  static int destroyed() { return GlobalSized::s_destroyed; }
  static constexpr int kDestructorRuns = 1;
  static constexpr size_t kFreedSize = sizeof(GlobalSized);
};
struct TrivialKind : GlobalFrees {
  using Held = Trivial;
  static Held* make() { return new Trivial; }
  static int destroyed() { return 0; }
  static constexpr int kDestructorRuns = 0;
  static constexpr size_t kFreedSize = sizeof(Trivial);
};

template <class Kind>
class OwnerDeletion : public TemplatesTest {
 protected:
  using Held = typename Kind::Held;
  void TearDown() override {
    // Also covers a test that ended early: the watched address may be handed out again, and
    // freeing that later object would be counted as well.
    watchedFree::watch(nullptr);
    TemplatesTest::TearDown();
  }

  // Runs `release` on a fresh object and checks that it was destroyed and freed once, with the
  // deallocation of its own class and its full size.
  template <class Release>
  void expectDeletedOnce(Release release) {
    Held* object = Kind::make();
    watchedFree::watch(object);
    // The counters run on across tests, so the check compares differences. The recorded size needs
    // no baseline, since each noted free overwrites it.
    const int destroyed = Kind::destroyed();
    const int frees = Kind::frees();
    release(object);
    EXPECT_EQ(Kind::destroyed() - destroyed, Kind::kDestructorRuns);
    EXPECT_EQ(Kind::frees() - frees, 1);
    EXPECT_EQ(Kind::size(), Kind::kFreedSize);
    watchedFree::watch(nullptr);
  }
};

using DeletionKinds = ::testing::Types<VirtualKind, OwnDeleteKind, GlobalSizedKind, TrivialKind>;
TYPED_TEST_SUITE(OwnerDeletion, DeletionKinds);

TYPED_TEST(OwnerDeletion, DestructorDeletesWithTheClassOwnDelete) {
  using Held = typename TypeParam::Held;
  this->expectDeletedOnce([](Held* p) { Owner<const Held> owner(p); });
}

TYPED_TEST(OwnerDeletion, AcquireDeletesThePreviousObject) {
  using Held = typename TypeParam::Held;
  // Lives outside the lambda so that its destructor cannot do the deletion being counted:
  // acquire(p) fills an empty owner, and acquire(nullptr) must delete p.
  Owner<Held> owner;
  this->expectDeletedOnce([&owner](Held* p) {
    owner.acquire(p);
    owner.acquire(nullptr);
  });
  EXPECT_TRUE(owner == nullptr);
}

TYPED_TEST(OwnerDeletion, OwningArrayDeletesEveryObject) {
  using Held = typename TypeParam::Held;
  this->expectDeletedOnce([](Held* p) {
    OwnerArr<const Held> arr;
    // The temporary owner has to be empty once the array has taken p; if both still held it, the
    // object would be freed twice and the count would be 2.
    arr.appendOne(Owner<const Held>(p), ArrImpl::kExact);
  });
}

class OwnerTest : public TemplatesTest {};

TEST_F(OwnerTest, EmptyOwner) {
  Owner<Tracked> owner;
  EXPECT_TRUE(owner == nullptr);
  EXPECT_TRUE(nullptr == owner);
  EXPECT_FALSE(owner);
  EXPECT_EQ(owner.relinquish(), nullptr);
}

TEST_F(OwnerTest, MoveLeavesTheSourceEmpty) {
  Owner<Tracked> source(new Tracked(3));
  Tracked* object = source.get();
  Owner<Tracked> target(std::move(source));
  EXPECT_TRUE(source == nullptr);
  EXPECT_EQ(target.get(), object);
  EXPECT_EQ(target->value(), 3);
  EXPECT_TRUE(target != nullptr);
  EXPECT_TRUE(static_cast<bool>(target));
}

TEST_F(OwnerTest, RelinquishGivesUpWithoutDeleting) {
  Owner<Tracked> owner(new Tracked);
  std::unique_ptr<Tracked> taken(owner.relinquish());
  EXPECT_TRUE(owner == nullptr);
  EXPECT_EQ(Tracker::live() - m_objects, 1);
}

enum class Held { kNothing, kOther, kSame };
enum class Given { kNull, kFresh, kHeld };

struct AcquireCase {
  const char* name;
  Held held;
  Given given;
  bool throws;
  int deletions;
};

class OwnerAcquire : public TemplatesTest, public ::testing::WithParamInterface<AcquireCase> {};

TEST_P(OwnerAcquire, StoresFirstThenDeletesTheOldObject) {
  const AcquireCase& c = GetParam();
  // kSame and kOther both start with a fresh object; what sets the repeated case apart is kHeld,
  // which passes that same pointer back in.
  Owner<Tracked> owner(c.held == Held::kNothing ? nullptr : new Tracked(1));
  Tracked* held = owner.get();
  Tracked* given = c.given == Given::kNull ? nullptr : c.given == Given::kHeld ? held : new Tracked(2);
  // Taken after both objects exist, so the difference is purely deletions. For OtherReplacesHeld
  // two are live before and one after, giving 1; for HeldAgainThrows one stays live, giving 0.
  const int64_t liveBefore = Tracker::live();
  if (c.throws) {
    EXPECT_THROW(owner.acquire(given), DualOwnership);
    EXPECT_EQ(owner.get(), held);
  } else {
    owner.acquire(given);
    EXPECT_EQ(owner.get(), given);
  }
  EXPECT_EQ(liveBefore - Tracker::live(), c.deletions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerAcquire,
    ::testing::Values(AcquireCase{"OtherReplacesHeld", Held::kOther, Given::kFresh, false, 1},
                      AcquireCase{"NullDeletesHeld", Held::kOther, Given::kNull, false, 1},
                      AcquireCase{"HeldAgainThrows", Held::kSame, Given::kHeld, true, 0},
                      AcquireCase{"IntoEmpty", Held::kNothing, Given::kFresh, false, 0},
                      AcquireCase{"NullIntoEmpty", Held::kNothing, Given::kNull, false, 0}),
    [](const ::testing::TestParamInfo<AcquireCase>& info) { return std::string(info.param.name); });

// The old object is deleted only after the new pointer is stored: a destructor that looks at
// its former owner already sees the new object.
struct LooksAtOwner {
  explicit LooksAtOwner(const Owner<LooksAtOwner>* owner) : m_owner(owner) {}
  ~LooksAtOwner() {
    // A null owner means no record. The last object uses it, so its own death with the owner
    // neither reads the dying owner nor overwrites the result.
    if (m_owner) s_seenWhileDeleted = m_owner->get();
  }
  const Owner<LooksAtOwner>* m_owner;
  static inline const LooksAtOwner* s_seenWhileDeleted = nullptr;
};

TEST_F(OwnerTest, AcquireStoresBeforeDeleting) {
  Owner<LooksAtOwner> owner;
  owner.acquire(new LooksAtOwner(&owner));
  LooksAtOwner* next = new LooksAtOwner(nullptr);
  // Deletes the first object, whose destructor reads the owner. Deleting before storing would make
  // it record its own address instead of next.
  owner.acquire(next);
  EXPECT_EQ(LooksAtOwner::s_seenWhileDeleted, next);
}

TEST_F(OwnerTest, OwnerArrayClearAndDestructionDeleteWhatIsStillHeld) {
  std::unique_ptr<Tracked> takenOut;
  {
    OwnerArr<Tracked> arr;
    for (int v = 0; v < 5; ++v) arr.appendOne(Owner<Tracked>(new Tracked(v)), ArrImpl::kHalf);
    arr.clear();
    EXPECT_EQ(arr.size(), 0);
    EXPECT_EQ(Tracker::live(), m_objects);

    for (int v = 0; v < 4; ++v) arr.appendOne(Owner<Tracked>(new Tracked(v)), ArrImpl::kExact);
    // Leaves a null slot at index 1 that still counts towards the size, so the moved array has 4
    // slots but 3 objects to delete, and value 1 survives.
    takenOut.reset(arr[1].relinquish());
    OwnerArr<Tracked> moved(std::move(arr));
    EXPECT_EQ(arr.size(), 0);
    ASSERT_EQ(moved.size(), 4);
    EXPECT_TRUE(moved[1] == nullptr);
    EXPECT_EQ(moved[3]->value(), 3);
  }
  EXPECT_EQ(Tracker::live() - m_objects, 1);
  EXPECT_EQ(takenOut->value(), 1);
}

class BorrowTest : public TemplatesTest {
 protected:
  void TearDown() override {
    // The lent objects must go before the base class compares live counts, as members are
    // destroyed only after TearDown.
    m_objectsLent.clear();
    TemplatesTest::TearDown();
  }
  Tracked* make(int v) {
    // The fixture owns the object and lends out the raw pointer, which stays valid when the vector
    // grows because the object itself does not move.
    m_objectsLent.push_back(std::make_unique<Tracked>(v));
    return m_objectsLent.back().get();
  }
  std::vector<std::unique_ptr<Tracked>> m_objectsLent;
};

TEST_F(BorrowTest, OwnerRefDropsWithoutDeleting) {
  Tracked* first = make(1);
  Tracked* second = make(2);
  {
    OwnerRef<Tracked> ref;
    EXPECT_TRUE(ref.getRef() == nullptr);
    ref.acquireRef(InternalAPITypeConverter::pass(), first);
    EXPECT_EQ(ref.getRef().get(), first);
    ref.acquireRef(InternalAPITypeConverter::pass(), second);
    EXPECT_EQ(ref.getRef().get(), second);
    // Lending the same object again is accepted, whereas Owner::acquire throws DualOwnership for a
    // pointer it already holds.
    ref.acquireRef(InternalAPITypeConverter::pass(), second);
    EXPECT_EQ(static_cast<const void*>(&ref.getRef()), static_cast<const void*>(&ref));
    EXPECT_EQ(Tracker::live() - m_objects, 2);
  }
  EXPECT_EQ(Tracker::live() - m_objects, 2);
  EXPECT_EQ(first->value() + second->value(), 3);
}

TEST_F(BorrowTest, OwnerArrRefLendsEverySlotAndDeletesNone) {
  Tracked* a = make(1);
  Tracked* b = make(2);
  Tracked* c = make(3);
  // Object a fills three of the five slots, so treating the slots as owned would delete it three
  // times.
  const std::vector<Tracked*> lent{a, b, a, c, a};
  {
    OwnerArrRef<const Tracked> ref;
    ref.reserve(InternalAPITypeConverter::pass(), int32_t(lent.size()));
    // Remembered before the first append, so that a changed begin() afterwards reveals a
    // reallocation.
    const Owner<const Tracked>* storage = ref.getRef().begin();
    for (Tracked* p : lent) ref.acquireOneRef(InternalAPITypeConverter::pass(), p);
    const OwnerArr<const Tracked>& owners = ref.getRef();
    EXPECT_EQ(static_cast<const void*>(&owners), static_cast<const void*>(&ref));
    EXPECT_EQ(owners.begin(), storage) << "the reserved room should have taken every slot";
    ASSERT_EQ(owners.size(), int32_t(lent.size()));
    for (int32_t i = 0; i < owners.size(); ++i) EXPECT_EQ(owners[i].get(), lent[i]);
  }
  EXPECT_EQ(Tracker::live() - m_objects, 3);
}

TEST_F(BorrowTest, OwnerArrRefGrownWithoutReserveStillDeletesNone) {
  {
    OwnerArrRef<Tracked> ref;
    // Without reserve the array has to grow on the way to 50 slots, and moving slots to new
    // storage must not delete either.
    for (int v = 0; v < 50; ++v) ref.acquireOneRef(InternalAPITypeConverter::pass(), make(v));
    EXPECT_EQ(ref.getRef().size(), 50);
  }
  EXPECT_EQ(Tracker::live() - m_objects, 50);
}

TEST_F(BorrowTest, EmptyBorrowersHoldNothing) {
  OwnerArrRef<Tracked> arr;
  EXPECT_EQ(arr.getRef().size(), 0);
  OwnerRef<Tracked> one;
  EXPECT_TRUE(one.getRef() == nullptr);
}

}  // namespace
