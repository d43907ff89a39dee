// The array runtime driven through element operations written here, against a std::vector model.
#include <basekit/Allor.h>
#include <basekit/ArrImpl.h>
#include <basekit/Debug.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <vector>

namespace {

// Counts live instances; copies can be made to fail after a number of successes.
struct Tracked {
  // The counters are static and so outlast a test; the fixture resets them before each one.
  static inline int live = 0;
  static inline int copies = 0;
  static inline int copiesBeforeFailure = -1;  // -1: never fail

  int value;
  explicit Tracked(int v = 0) : value(v) { ++live; }
  Tracked(const Tracked& o) : value(o.value) {
    // The throw comes before live is raised. An object whose constructor throws is not destroyed,
    // so the count stays balanced. With a budget of 1 the first copy succeeds and the second
    // fails.
    if (copiesBeforeFailure == 0) throw std::runtime_error("copy failed");
    if (copiesBeforeFailure > 0) --copiesBeforeFailure;
    ++copies;
    ++live;
  }
  ~Tracked() { --live; }
};

// Element operations as the array templates build them for a class.
int relocations = 0;
// Builds copies in raw storage, all or none. If the copy at index i throws, the i objects already
// built are destroyed in reverse and the exception goes on. For two elements with the second
// failing, i is 1 and d[0] is destroyed.
void copyOp(void* dst, void* src, uint64_t count) {
  auto* d = static_cast<Tracked*>(dst);
  auto* s = static_cast<Tracked*>(src);
  uint64_t i = 0;
  try {
    for (; i < count; ++i) ::new (d + i) Tracked(s[i]);
  } catch (...) {
    while (i) d[--i].~Tracked();
    throw;
  }
}
// The value -7 differs from the constructor's default of 0, so a test can tell that this operation
// built the elements.
void defaultOp(void* dst, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) ::new (static_cast<Tracked*>(dst) + i) Tracked(-7);
}
void destroyOp(uint64_t count, void* first) {
  for (uint64_t i = 0; i < count; ++i) static_cast<Tracked*>(first)[i].~Tracked();
}
// Moves elements as bytes, with no constructor or destructor run, so neither live nor copies
// changes. The ranges overlap when a tail shifts by a few slots, hence memmove. The counter goes
// up once per call, whatever the number of elements.
void relocateOp(void* dst, void* src, uint64_t count, bool) {
  ++relocations;
  std::memmove(dst, src, count * sizeof(Tracked));
}

constexpr int32_t kSize = sizeof(Tracked);

// Reads the element count straight from the storage, 16 bytes before the first element. The
// storage must not be null.
int32_t headerCount(void* first) {
  return *reinterpret_cast<int32_t*>(static_cast<char*>(first) - 16);
}

class ArrImplTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tracked::live = 0;
    Tracked::copies = 0;
    Tracked::copiesBeforeFailure = -1;
    baseAllocations = Allor::liveNativeAllocations();
  }
  // Both slots are destroyed here, so a test may leave either filled or null. Afterwards a leaked
  // element shows in live and a leaked block in the allocation count.
  void TearDown() override {
    ArrImpl::destroy(&arr, destroyOp);
    ArrImpl::destroy(&other, destroyOp);
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_EQ(Allor::liveNativeAllocations(), baseAllocations);
  }

  // Position -1 stands for the end of the array.
  void append(void** slot, int v, int32_t mode = ArrImpl::kExact) { insertAt(slot, -1, v, mode); }
  void* insertAt(void** slot, int32_t pos, int v, int32_t mode = ArrImpl::kExact) {
    // The source object lives only for this call; the array receives a copy, so each insertion of
    // this kind makes exactly one.
    Tracked t(v);
    return ArrImpl::insert(slot, nullptr, copyOp, relocateOp, &t, pos, 1, kSize, mode);
  }
  // Null storage has count 0 and therefore gives an empty vector.
  static std::vector<int> values(void* first) {
    std::vector<int> out;
    for (int32_t i = 0; i < ArrImpl::count(first); ++i) out.push_back(static_cast<Tracked*>(first)[i].value);
    return out;
  }

  void* arr = nullptr;
  void* other = nullptr;
  int64_t baseAllocations = 0;
};

// A null pointer is a valid empty array. Destroying it, copying from null, inserting nothing and
// removing nothing all leave the slot null and allocate nothing.
TEST_F(ArrImplTest, NullStorageIsEmptyAndRelocatable) {
  EXPECT_EQ(ArrImpl::count(nullptr), 0);
  EXPECT_EQ(ArrImpl::capacity(nullptr), 0);
  EXPECT_EQ(ArrImpl::end(nullptr), nullptr);
  EXPECT_EQ(ArrImpl::last(nullptr), nullptr);
  EXPECT_TRUE(ArrImpl::relocatable(nullptr));
  ArrImpl::destroy(&arr, destroyOp);
  EXPECT_EQ(ArrImpl::copy(&arr, copyOp, destroyOp, relocateOp, nullptr), nullptr);
  EXPECT_EQ(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, nullptr, -1, 0, kSize, ArrImpl::kExact),
            nullptr);
  ArrImpl::remove(&arr, destroyOp, relocateOp, -1, 0);
  EXPECT_EQ(arr, nullptr);
  EXPECT_EQ(Allor::liveNativeAllocations(), baseAllocations);
}

// Random operations in each growth mode, checked against a vector after every step.
class ArrImplModelTest : public ArrImplTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ArrImplModelTest, MatchesVectorModel) {
  const int32_t mode = GetParam();
  // The seed depends on the mode, so each growth mode runs its own repeatable sequence.
  std::mt19937 rng(1234 + mode);
  std::vector<int> model;
  int next = 0;
  for (int step = 0; step < 2000; ++step) {
    // Values 0 to 4 insert, 5 to 7 remove, 8 reserves and 9 copies. A remove drawn while the array
    // is empty falls through to the copy, which then covers copying an empty array.
    const int op = int(rng() % 10);
    const int32_t n = int32_t(model.size());
    if (op < 5) {
      // Insert 1..3 copies of one value at the front, the middle or the end.
      const int32_t count = int32_t(rng() % 3) + 1;
      const int32_t pos = (op == 0) ? 0 : (op == 1) ? n / 2 : (op == 2) ? n : -1;
      std::vector<Tracked> src;
      // Reserving first keeps the vector from growing, so the source elements are built in place
      // and not copied.
      src.reserve(size_t(count));
      for (int32_t i = 0; i < count; ++i) src.emplace_back(next++);
      void* at = ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, src.data(), pos, count, kSize, mode);
      const int32_t where = pos == -1 ? n : pos;
      // The returned address is that of the first new element. It is compared with arr as it
      // stands after the call, because growth may have moved the storage.
      ASSERT_EQ(at, static_cast<char*>(arr) + where * kSize);
      for (int32_t i = 0; i < count; ++i) model.insert(model.begin() + where + i, src[size_t(i)].value);
    } else if (op < 8 && n > 0) {
      const int32_t count = int32_t(rng() % uint32_t(std::min(n, 3))) + 1;
      // The start is drawn so that the run fits: with n = 5 and count = 3 it lies in 0 to 2.
      // Position -1 removes the last count elements instead.
      const int32_t pos = (op == 5) ? -1 : int32_t(rng() % uint32_t(n - count + 1));
      ArrImpl::remove(&arr, destroyOp, relocateOp, pos, count);
      const int32_t where = pos == -1 ? n - count : pos;
      model.erase(model.begin() + where, model.begin() + where + count);
    } else if (op == 8) {
      const int32_t want = int32_t(rng() % 40);
      const int32_t before = ArrImpl::capacity(arr);
      ArrImpl::reserve(&arr, relocateOp, want, kSize, mode);
      // The wanted room may be smaller than what exists, and then the capacity must not drop.
      ASSERT_GE(ArrImpl::capacity(arr), std::max(want, before));
      if (mode == ArrImpl::kExact && want > before) {
        ASSERT_EQ(ArrImpl::capacity(arr), want);
      }
    } else {
      // The copy replaces whatever other held from an earlier step, so its old elements must be
      // destroyed for the live count below to agree.
      ArrImpl::copy(&other, copyOp, destroyOp, relocateOp, arr);
      ASSERT_EQ(values(other), model);
      // Copying an empty array gives null, so distinct storage is expected only when something was
      // copied.
      if (other) {
        ASSERT_NE(other, arr);
      }
    }
    ASSERT_EQ(values(arr), model);
    // The source vector of an insertion has gone out of scope by now, leaving just the elements of
    // the two arrays.
    ASSERT_EQ(Tracked::live, int(model.size()) + ArrImpl::count(other));
    if (arr) {
      ASSERT_EQ(headerCount(arr), int32_t(model.size()));
      ASSERT_GE(ArrImpl::capacity(arr), ArrImpl::count(arr));
      ASSERT_EQ(ArrImpl::end(arr), static_cast<char*>(arr) + model.size() * kSize);
      // An array that has storage but no elements has no last element, although its end is still a
      // valid address.
      ASSERT_EQ(ArrImpl::last(arr),
                model.empty() ? nullptr : static_cast<char*>(arr) + (model.size() - 1) * kSize);
      ASSERT_TRUE(ArrImpl::relocatable(arr));
    }
  }
  ArrImpl::destroy(&arr, destroyOp);
  EXPECT_EQ(arr, nullptr);
  // What remains alive belongs to other, which TearDown destroys.
  EXPECT_EQ(Tracked::live, ArrImpl::count(other));
}

INSTANTIATE_TEST_SUITE_P(GrowthModes, ArrImplModelTest,
                         ::testing::Values(ArrImpl::kDouble, ArrImpl::kHalf, ArrImpl::kExact));

struct GrowthCase {
  int32_t mode;
  std::vector<int32_t> capacitiesWhileAppending;  // capacity after each of the first appends
  int32_t reserveFrom4;                           // capacity after reserve(5) from capacity 4
};

class ArrImplGrowthTest : public ArrImplTest, public ::testing::WithParamInterface<GrowthCase> {};

// Growth is tested along two paths: one element at a time from null storage, and by a reserve of 5
// on an empty array with room for 4.
TEST_P(ArrImplGrowthTest, GrowsAsTheModeSays) {
  const GrowthCase& c = GetParam();
  std::vector<int32_t> seen;
  for (size_t i = 0; i < c.capacitiesWhileAppending.size(); ++i) {
    append(&arr, int(i), c.mode);
    seen.push_back(ArrImpl::capacity(arr));
  }
  EXPECT_EQ(seen, c.capacitiesWhileAppending);

  // The exact mode gives the known starting capacity of 4, whatever mode the case tests
  // afterwards.
  ArrImpl::reserve(&other, relocateOp, 4, kSize, ArrImpl::kExact);
  ASSERT_EQ(ArrImpl::capacity(other), 4);
  ArrImpl::reserve(&other, relocateOp, 5, kSize, c.mode);
  EXPECT_EQ(ArrImpl::capacity(other), c.reserveFrom4);
  EXPECT_EQ(ArrImpl::count(other), 0);
  ArrImpl::reserve(&other, relocateOp, 3, kSize, c.mode);  // never shrinks
  EXPECT_EQ(ArrImpl::capacity(other), c.reserveFrom4);
}

// Growing by half adds capacity / 2 but at least reaches what is needed: 1 becomes 2, 4 becomes 6,
// 6 becomes 9 and 9 becomes 13. Appending in exact mode follows the same steps; the modes differ
// in the reserve, where exact gives 5 and half gives 6.
INSTANTIATE_TEST_SUITE_P(Modes, ArrImplGrowthTest,
                         ::testing::Values(GrowthCase{ArrImpl::kDouble, {1, 2, 4, 4, 8, 8, 8, 8, 16}, 8},
                                           GrowthCase{ArrImpl::kHalf, {1, 2, 3, 4, 6, 6, 9, 9, 9, 13}, 6},
                                           GrowthCase{ArrImpl::kExact, {1, 2, 3, 4, 6, 6, 9, 9, 9, 13}, 5}));

TEST_F(ArrImplTest, MiddleInsertRelocatesTheTailWithoutCopyingIt) {
  // Room for 8 rules out growth, so the relocation counted below can only be the shift of the
  // tail.
  ArrImpl::reserve(&arr, relocateOp, 8, kSize, ArrImpl::kExact);
  for (int v : {0, 1, 2, 3}) append(&arr, v);
  // The appends above also copied and relocated, so both counters restart here.
  relocations = 0;
  Tracked::copies = 0;
  insertAt(&arr, 2, 9);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 9, 2, 3}));
  EXPECT_EQ(Tracked::copies, 1);  // only the new element
  EXPECT_EQ(relocations, 1);      // the tail, once
}

TEST_F(ArrImplTest, DefaultAndZeroConstructedInsertions) {
  // With a default operation no source is needed, and the two elements are built in place.
  ArrImpl::insert(&arr, defaultOp, nullptr, relocateOp, nullptr, -1, 2, kSize, ArrImpl::kExact);
  EXPECT_EQ(values(arr), (std::vector<int>{-7, -7}));
  void* raw = nullptr;
  // With neither a default nor a copy operation the new elements are zeroed: 3 elements of 5 bytes
  // give 15 zero bytes. Such elements also need no destroy operation.
  auto* at =
      static_cast<unsigned char*>(ArrImpl::insert(&raw, nullptr, nullptr, nullptr, nullptr, -1, 3, 5, 0));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(at[i], 0);
  ArrImpl::destroy(&raw, nullptr);
  EXPECT_EQ(raw, nullptr);
}

// Appending an element of the array itself, with and without growth.
TEST_F(ArrImplTest, SourceInsideTheArray) {
  for (int v : {10, 11, 12}) append(&arr, v);
  // The array must be full here, or the next insertion would not grow and the case with replaced
  // storage would go untested.
  ASSERT_EQ(ArrImpl::capacity(arr), 3);
  // The source is the first element of the storage that growth replaces, so it must be read before
  // that storage is released.
  ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, arr, -1, 1, kSize, ArrImpl::kExact);  // grows
  EXPECT_EQ(values(arr), (std::vector<int>{10, 11, 12, 10}));
  ArrImpl::reserve(&arr, relocateOp, 10, kSize, ArrImpl::kExact);
  // The pointer is taken after the reserve, which may have moved the storage. Inserting at the
  // front shifts this element from slot 1 to slot 2, yet the value copied must still be 11.
  void* src = static_cast<Tracked*>(arr) + 1;  // lies in the tail that moves
  ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, src, 0, 1, kSize, ArrImpl::kExact);
  EXPECT_EQ(values(arr), (std::vector<int>{11, 10, 11, 12, 10}));
}

// A run of the array's own elements that crosses the insertion point is copied as it was before
// the insertion, with room to spare (nothing must read elements already moved).
// The relocation here scribbles over the bytes it vacated, which are raw storage afterwards.
void scribblingRelocateOp(void* dst, void* src, uint64_t count, bool) {
  // The addresses are compared as integers to find the source bytes that the destination does not
  // cover. Only those are overwritten; the others already hold moved elements.
  const auto d = reinterpret_cast<uintptr_t>(dst), s = reinterpret_cast<uintptr_t>(src);
  const uint64_t bytes = count * sizeof(Tracked);
  std::memmove(dst, src, bytes);
  for (uint64_t i = 0; i < bytes; ++i)
    if (s + i < d || s + i >= d + bytes) static_cast<unsigned char*>(src)[i] = 0xCD;
}

TEST_F(ArrImplTest, SourceRunCrossingTheInsertionPoint) {
  ArrImpl::reserve(&arr, relocateOp, 16, kSize, ArrImpl::kExact);
  for (int v : {0, 1, 2, 3, 4, 5}) append(&arr, v);
  void* src = static_cast<Tracked*>(arr) + 1;  // elements 1, 2, 3; the insertion point is 2
  // The tail in slots 2 to 5 moves to slots 5 to 8, and slots 2 to 4 are scribbled over. Of the
  // source run, element 1 stays put while 2 and 3 move, so reading all three from the old address
  // after the move would pick up garbage.
  ArrImpl::insert(&arr, nullptr, copyOp, scribblingRelocateOp, src, 2, 3, kSize, ArrImpl::kExact);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 1, 2, 3, 2, 3, 4, 5}));
}

// A failing element copy, with room and when growing, leaves the array as it was.
class ArrImplFailureTest : public ArrImplTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArrImplFailureTest, FailedCopyLeavesTheArrayUnchanged) {
  const bool withRoom = GetParam();
  // With room for 10 the insertion works in place; without it the array is full at 4 and has to
  // grow. The two paths undo a failure differently.
  if (withRoom) ArrImpl::reserve(&arr, relocateOp, 10, kSize, ArrImpl::kExact);
  for (int v : {0, 1, 2, 3}) append(&arr, v);
  void* storage = arr;
  const int32_t capacity = ArrImpl::capacity(arr);
  // The source is built before the copy budget is set, because the initializer list itself makes
  // copies.
  std::vector<Tracked> src{Tracked(7), Tracked(8)};
  const int liveBefore = Tracked::live;
  // One of the two copies succeeds and the second throws, so there is a finished element to undo
  // and a shifted tail or new storage to give up.
  Tracked::copiesBeforeFailure = 1;
  EXPECT_THROW(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, src.data(), 1, 2, kSize, ArrImpl::kExact),
               std::runtime_error);
  // The limit is lifted again because the append further down also copies.
  Tracked::copiesBeforeFailure = -1;
  EXPECT_EQ(arr, storage);
  EXPECT_EQ(ArrImpl::capacity(arr), capacity);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Tracked::live, liveBefore);

  append(&other, 5);
  void* otherStorage = other;
  // The copy fails after two of four elements. The target must keep its old storage and its
  // element 5, so the old contents may be given up only after all new elements exist.
  Tracked::copiesBeforeFailure = 2;
  EXPECT_THROW(ArrImpl::copy(&other, copyOp, destroyOp, relocateOp, arr), std::runtime_error);
  Tracked::copiesBeforeFailure = -1;
  EXPECT_EQ(other, otherStorage);
  EXPECT_EQ(values(other), std::vector<int>{5});
  // The one extra live object is the element appended to other.
  EXPECT_EQ(Tracked::live, liveBefore + 1);
}

// Appending into reserved room takes the fast path; a failing copy must leave it unchanged too.
TEST_P(ArrImplFailureTest, FailedAppendLeavesTheArrayUnchanged) {
  const bool withRoom = GetParam();
  if (withRoom) ArrImpl::reserve(&arr, relocateOp, 10, kSize, ArrImpl::kExact);
  for (int v : {0, 1, 2, 3}) append(&arr, v);
  void* storage = arr;
  std::vector<Tracked> src{Tracked(7), Tracked(8)};
  const int liveBefore = Tracked::live;
  // The first new element is built behind the last one before the second fails. The count must
  // still read 4, or the array would claim an element that has been destroyed.
  Tracked::copiesBeforeFailure = 1;
  EXPECT_THROW(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, src.data(), -1, 2, kSize, ArrImpl::kExact),
               std::runtime_error);
  Tracked::copiesBeforeFailure = -1;
  EXPECT_EQ(arr, storage);
  EXPECT_EQ(ArrImpl::count(arr), 4);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Tracked::live, liveBefore);
  // The same append then succeeds into the same room.
  ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, src.data(), -1, 2, kSize, ArrImpl::kExact);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1, 2, 3, 7, 8}));
}

// False makes the array grow during the failing call, true gives it room beforehand.
INSTANTIATE_TEST_SUITE_P(RoomOrGrowth, ArrImplFailureTest, ::testing::Bool());

TEST_F(ArrImplTest, ExhaustedMemoryLeavesTheArrayUnchanged) {
  // Elements of 1 MiB: asking room for 2^31 - 1 of them cannot be met.
  constexpr int32_t kHuge = 1 << 20;
  void* big = nullptr;
  // Null operations give two zeroed elements, so the array starts full with 2 MiB.
  ArrImpl::insert(&big, nullptr, nullptr, nullptr, nullptr, -1, 2, kHuge, ArrImpl::kExact);
  void* storage = big;
  EXPECT_THROW(ArrImpl::reserve(&big, nullptr, INT32_MAX, kHuge, ArrImpl::kExact), std::bad_alloc);
  // The two elements and the INT32_MAX - 2 new ones add up to exactly INT32_MAX, which a 32-bit
  // count can hold. The refusal here is therefore about memory, unlike the one further down.
  EXPECT_THROW(
      ArrImpl::insert(&big, nullptr, nullptr, nullptr, nullptr, 1, INT32_MAX - 2, kHuge, ArrImpl::kDouble),
      std::bad_alloc);
  EXPECT_EQ(big, storage);
  EXPECT_EQ(ArrImpl::count(big), 2);
  EXPECT_EQ(ArrImpl::capacity(big), 2);
  // More elements than a 32-bit count holds.
  EXPECT_THROW(
      ArrImpl::insert(&big, nullptr, nullptr, nullptr, nullptr, -1, INT32_MAX, kHuge, ArrImpl::kExact),
      std::bad_alloc);
  EXPECT_EQ(ArrImpl::count(big), 2);
  ArrImpl::destroy(&big, nullptr);
}

TEST_F(ArrImplTest, CopyOfAnEmptyStorageAllocatesNothing) {
  // The source has storage with room for 5 but no elements. Copying it must leave the target null
  // and destroy the element it held, not reproduce the spare room.
  ArrImpl::reserve(&arr, relocateOp, 5, kSize, ArrImpl::kExact);
  append(&other, 1);
  EXPECT_EQ(ArrImpl::copy(&other, copyOp, destroyOp, relocateOp, arr), nullptr);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(Tracked::live, 0);
  EXPECT_EQ(ArrImpl::copy(&arr, copyOp, destroyOp, relocateOp, arr), arr);  // self-copy keeps it
}

// Removing all elements destroys them but keeps the block for later insertions; destroy is the
// call that gives it up.
TEST_F(ArrImplTest, RemoveEverythingKeepsTheStorage) {
  for (int v : {0, 1, 2}) append(&arr, v);
  void* storage = arr;
  ArrImpl::remove(&arr, destroyOp, relocateOp, -1, 3);
  EXPECT_EQ(arr, storage);
  EXPECT_EQ(ArrImpl::count(arr), 0);
  EXPECT_EQ(ArrImpl::last(arr), nullptr);
  EXPECT_EQ(ArrImpl::end(arr), arr);
  EXPECT_EQ(Tracked::live, 0);
}

TEST_F(ArrImplTest, BadArgumentsAreReportedAndChangeNothing) {
  for (int v : {0, 1}) append(&arr, v);
  // The capture starts after the appends and collects the failed assertions, so the calls return
  // and their effects can be checked.
  DbgCapture capture;
  Tracked t(5);
  // Position 3 lies beyond the end of a two-element array; position 2 would still be an append.
  EXPECT_EQ(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, &t, 3, 1, kSize, ArrImpl::kExact), nullptr);
  EXPECT_EQ(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, &t, 0, 1, kSize + 1, ArrImpl::kExact),
            nullptr);
  // Two elements from position 1 would reach past the end, and the next call removes from null
  // storage. Together with the two insertions this makes four reports.
  ArrImpl::remove(&arr, destroyOp, relocateOp, 1, 2);
  ArrImpl::remove(&other, destroyOp, relocateOp, -1, 1);
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1}));
  const auto reports = capture.reports();
  ASSERT_EQ(reports.size(), 4u);
  for (const DbgReport& r : reports) {
    EXPECT_EQ(r.kind, DbgReport::kCrash);
    EXPECT_EQ(r.text, L"Assertion failed: line " + std::to_wstring(r.line) + L" of " + r.path + L"\n");
    EXPECT_NE(r.path.find(L"ArrImpl"), std::wstring::npos);
  }
}

// Counts at the edge of the 32-bit range: the most negative one is refused, not wrapped; zero
// elements from a copy operation need no source.
TEST_F(ArrImplTest, EdgeCountsAreRefusedOrAcceptedWithoutOverflow) {
  for (int v : {0, 1}) append(&arr, v);
  {
    // The inner scope ends this capture, so the one created later starts empty and can show that
    // the valid calls report nothing.
    DbgCapture capture;
    // INT32_MIN has no positive counterpart in 32 bits, so a check that negates or subtracts it
    // could overflow and let it pass.
    ArrImpl::remove(&arr, destroyOp, relocateOp, -1, INT32_MIN);
    ArrImpl::remove(&arr, destroyOp, relocateOp, 0, INT32_MIN);
    ArrImpl::remove(&arr, destroyOp, relocateOp, -1, 3);
    EXPECT_EQ(capture.reports().size(), 3u);
  }
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1}));
  DbgCapture capture;
  // Inserting nothing at position 1 still returns the address of that slot. On null storage the
  // same request returns null and allocates nothing.
  EXPECT_EQ(ArrImpl::insert(&arr, nullptr, copyOp, relocateOp, nullptr, 1, 0, kSize, ArrImpl::kExact),
            static_cast<Tracked*>(arr) + 1);
  EXPECT_EQ(ArrImpl::insert(&other, nullptr, copyOp, relocateOp, nullptr, -1, 0, kSize, ArrImpl::kExact),
            nullptr);
  EXPECT_TRUE(capture.reports().empty());
  EXPECT_EQ(values(arr), (std::vector<int>{0, 1}));
  EXPECT_EQ(other, nullptr);
}

TEST_F(ArrImplTest, RelocatableFlagIsPerStorage) {
  append(&arr, 1);
  append(&other, 2);
  // The flag is set through the storage pointer and belongs to that block, so the other array
  // keeps its own value.
  ArrImpl::setRelocatable(arr, false);
  EXPECT_FALSE(ArrImpl::relocatable(arr));
  EXPECT_TRUE(ArrImpl::relocatable(other));
  ArrImpl::setRelocatable(arr, true);
  EXPECT_TRUE(ArrImpl::relocatable(arr));
}

}  // namespace
