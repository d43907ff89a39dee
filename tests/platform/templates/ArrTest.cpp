/*
 * Exercises Arr, an array object one pointer wide, over five element types: an id, plain data with
 * its own copy constructor, a counted class, a raw pointer and an owning pointer. Elem<T> tells
 * the typed tests how to make, read and count each one, and append picks the call form it accepts.
 * Random operations are checked against std::vector models, while live-object counts reveal lost
 * or doubled elements. Further tests cover copies that throw and the assertion reported when
 * storage marked as not relocatable changes hands.
 */
#include <Arr.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <basekit/ArrImpl.h>
#include <basekit/Debug.h>
#include <basekit/Values.h>

#include "Tracking.h"

namespace {

// Plain data with a copy constructor of its own and nothing to destroy, as a transform is.
struct PlainDatum {
  // Only rows[0][0] depends on v, and it is what Elem reads back; the other cells are constants.
  explicit PlainDatum(int v) : rows{{double(v), 0, 0}, {0, 1, 0}} {}
  // A copy constructor written by hand makes the type not trivially copyable although its
  // destructor is trivial, which is the combination expected to be classed as PlainData.
  PlainDatum(const PlainDatum& other) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) rows[r][c] = other.rows[r][c];
  }
  double rows[2][3];
};

// Pointer elements are addresses in this array, and their value is the index. Test values for
// append must therefore stay below 64.
int g_pointees[64];

// How each element kind under test is made, read and counted.
template <class T>
struct Elem;

template <>
struct Elem<ElementId> {
  static ElementId make(int v) { return ElementId(v); }
  static int value(const ElementId& e) { return int(e.asInt64()); }
  static constexpr int objectsPerElement = 0;
};
template <>
struct Elem<PlainDatum> {
  static PlainDatum make(int v) { return PlainDatum(v); }
  static int value(const PlainDatum& e) { return int(e.rows[0][0]); }
  static constexpr int objectsPerElement = 0;
};
template <>
struct Elem<Counted> {
  static Counted make(int v) { return Counted(v); }
  static int value(const Counted& e) { return e.value(); }
  static constexpr int objectsPerElement = 1;
};
template <>
struct Elem<const int*> {
  static const int* make(int v) { return &g_pointees[v]; }
  static int value(const int* e) { return int(e - g_pointees); }
  static constexpr int objectsPerElement = 0;
};
template <>
struct Elem<Owner<const Tracked>> {
  static Owner<const Tracked> make(int v) { return Owner<const Tracked>(new Tracked(v)); }
  static int value(const Owner<const Tracked>& e) { return e->value(); }
  // The count refers to the Tracked behind the pointer: one for every element owned.
  static constexpr int objectsPerElement = 1;
};

static_assert(arrElementKind<ElementId> == ArrElementKind::Value);
static_assert(arrElementKind<ScheduleFieldId> == ArrElementKind::Value);
static_assert(arrElementKind<XYZ> == ArrElementKind::Value);
static_assert(arrElementKind<double> == ArrElementKind::Value);
static_assert(arrElementKind<PlainDatum> == ArrElementKind::PlainData);
static_assert(arrElementKind<Counted> == ArrElementKind::Class);
static_assert(arrElementKind<const int*> == ArrElementKind::Pointer);
static_assert(arrElementKind<Owner<const Tracked>> == ArrElementKind::Owner);
// With a single pointer in the array object, size and capacity have to be kept with the storage;
// ArrImpl::capacity accordingly takes the storage pointer.
static_assert(sizeof(Arr<XYZ>) == sizeof(void*));
// An owner cannot be duplicated, so the copy constructor must be visibly absent and not merely
// fail when used; kCopyable depends on that.
static_assert(!std::is_copy_constructible_v<Arr<Owner<Tracked>>>);

template <class T>
constexpr bool kCopyable = std::is_copy_constructible_v<Arr<T>>;

// Pointers and owners are passed as temporaries, the other kinds as const lvalues. The discarded
// branch of if constexpr is not instantiated, so an element type needs to support only the form it
// is given.
template <class T>
T& append(Arr<T>& arr, int v, int32_t mode) {
  if constexpr (arrElementKind<T> == ArrElementKind::Pointer || arrElementKind<T> == ArrElementKind::Owner) {
    return arr.appendOne(Elem<T>::make(v), mode);
  } else {
    const T value = Elem<T>::make(v);
    // The result refers to the element inside the array, not to the local value, so it may be
    // returned; it holds until the storage is replaced.
    return arr.appendOne(value, mode);
  }
}

template <class T>
class ArrKinds : public TemplatesTest {
 protected:
  // Reads the contents by index and again by iterator, so a wrong end() or a wrong index shows up
  // separately. A failed ASSERT leaves only this helper, which keeps the loops from running past a
  // wrong size.
  void expectSame(const Arr<T>& arr, const std::vector<int>& model) {
    ASSERT_EQ(arr.size(), int32_t(model.size()));
    ASSERT_EQ(arr.end() - arr.begin(), std::ptrdiff_t(model.size()));
    for (int32_t i = 0; i < arr.size(); ++i) EXPECT_EQ(Elem<T>::value(arr[i]), model[i]) << "index " << i;
    std::vector<int> walked;
    for (const T& e : arr) walked.push_back(Elem<T>::value(e));
    EXPECT_EQ(walked, model);
  }
};

using Kinds = ::testing::Types<ElementId, PlainDatum, Counted, const int*, Owner<const Tracked>>;
TYPED_TEST_SUITE(ArrKinds, Kinds);

TYPED_TEST(ArrKinds, EmptyArrayHoldsNoStorage) {
  Arr<TypeParam> arr;
  EXPECT_EQ(arr.size(), 0);
  EXPECT_EQ(arr.begin(), nullptr);
  EXPECT_EQ(arr.begin(), arr.end());
  // Clearing an array without storage must not create any.
  arr.clear();
  EXPECT_EQ(arr.begin(), nullptr);
  Arr<TypeParam> moved(std::move(arr));
  EXPECT_EQ(moved.begin(), nullptr);
  EXPECT_EQ(Allor::liveNativeAllocations(), this->m_allocations);
}

// Random operation sequences on three arrays against vectors; copies must stay independent and
// every element object must be alive exactly once.
TYPED_TEST(ArrKinds, BehavesLikeVector) {
  using T = TypeParam;
  // std::mt19937 yields the same numbers for the same seed everywhere, so the seed and step in a
  // failure message are enough to repeat it.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    Arr<T> arrs[3];
    std::vector<int> models[3];
    for (int step = 0; step < 400; ++step) {
      const int i = pick(3), j = pick(3);
      const int32_t mode = pick(3);
      switch (pick(10)) {
        // Four cases in ten append, while clear happens in only one step of about thirty, so the
        // arrays get long enough to regrow.
        case 0:
        case 1:
        case 2:
        case 3: {
          const int v = pick(64);
          T& added = append(arrs[i], v, mode);
          // The reference has to point into the current storage even when this append made the
          // array grow.
          EXPECT_EQ(&added, &arrs[i][arrs[i].size() - 1]);
          models[i].push_back(v);
          break;
        }
        case 4: {
          // The request lies between the current size and 8 above it, so it never asks for less
          // room than is in use.
          const int32_t n = arrs[i].size() + pick(9);
          arrs[i].reserve(n, mode);
          EXPECT_GE(ArrImpl::capacity(arrs[i].begin()), n);
          break;
        }
        case 5:
          if (pick(3) == 0) {
            arrs[i].clear();
            models[i].clear();
          }
          break;
        case 6:
          if constexpr (kCopyable<T>) {
            Arr<T> copy(arrs[i]);
            // The swap leaves the old contents of arrs[j] in copy, which destroys them at the end
            // of the block. This also holds when i equals j.
            arrs[j].swap(copy);
            models[j] = models[i];
          }
          break;
        case 7: {
          Arr<T> moved(std::move(arrs[i]));
          EXPECT_EQ(arrs[i].size(), 0);
          arrs[j].swap(moved);
          // The model passes through a local as well: if i equals j, clearing models[i] after
          // filling models[j] would wipe the result.
          std::vector<int> taken = std::move(models[i]);
          models[i].clear();
          models[j] = std::move(taken);
          break;
        }
        case 8:
          // When i equals j this swaps an array with itself, which must change nothing.
          arrs[i].swap(arrs[j]);
          std::swap(models[i], models[j]);
          break;
        case 9:
          if (!models[i].empty()) {
            const int32_t k = pick(int(models[i].size()));
            const T& element = arrs[i][k];
            EXPECT_EQ(Elem<T>::value(element), models[i][k]);
          }
          break;
      }
      size_t total = 0;
      for (int a = 0; a < 3; ++a) {
        this->expectSame(arrs[a], models[a]);
        total += models[a].size();
      }
      // Checked after the switch, when the local arrays are gone. With sizes 3, 0 and 2, Counted
      // must show 5 live objects above the starting count and ElementId none.
      ASSERT_EQ(Tracker::live() - this->m_objects, int64_t(total * Elem<T>::objectsPerElement))
          << "seed " << seed << " step " << step;
    }
  }
}

TYPED_TEST(ArrKinds, ReservedRoomTakesTheAppendsWithoutRegrowing) {
  Arr<TypeParam> arr;
  arr.reserve(20, ArrImpl::kExact);
  TypeParam* storage = arr.begin();
  ASSERT_NE(storage, nullptr);
  for (int v = 0; v < 20; ++v) append(arr, v, ArrImpl::kExact);
  // An unchanged address after 20 appends proves that the storage was never replaced.
  EXPECT_EQ(arr.begin(), storage);
  EXPECT_EQ(arr.size(), 20);
}

class ArrTest : public TemplatesTest {};

TEST_F(ArrTest, ClassCopyThatThrowsLeavesSourceIntactAndLeaksNothing) {
  Arr<Counted> source;
  for (int v = 0; v < 6; ++v) source.appendOne(Counted(v), ArrImpl::kExact);
  // Armed after the source is filled, so that filling does not use it up and the failure falls
  // within the copy of six elements. The final count of 6 shows that no partial copy survives.
  Tracker::failCopyAfter(3);
  EXPECT_THROW(Arr<Counted> copy(source), CopyFailure);
  ASSERT_EQ(source.size(), 6);
  for (int v = 0; v < 6; ++v) EXPECT_EQ(source[v].value(), v);
  EXPECT_EQ(Tracker::live() - m_objects, 6);
}

TEST_F(ArrTest, AppendWhoseCopyThrowsKeepsTheArray) {
  Arr<Counted> arr;
  arr.appendOne(Counted(1), ArrImpl::kExact);
  Tracker::failCopyAfter(0);
  EXPECT_THROW(arr.appendOne(Counted(2), ArrImpl::kExact), CopyFailure);
  ASSERT_EQ(arr.size(), 1);
  EXPECT_EQ(arr[0].value(), 1);
}

TEST_F(ArrTest, CopyOfEmptyArrayIsEmpty) {
  const Arr<ElementId> empty;
  Arr<ElementId> copy(empty);
  EXPECT_EQ(copy.size(), 0);
  EXPECT_EQ(copy.begin(), copy.end());
}

// An empty array has no storage whose relocatable mark could be read, so moving and swapping must
// cope with a null pointer without a report.
TEST_F(ArrTest, MovingAnEmptyArrayRaisesNoAssertion) {
  DbgCapture capture;
  Arr<double> empty;
  Arr<double> moved(std::move(empty));
  Arr<double> other;
  moved.swap(other);
  EXPECT_TRUE(capture.reports().empty());
}

// Which storages ArrImpl reports as not relocatable when two arrays are swapped.
struct Unrelocatable {
  bool mine;
  bool other;
};

class ArrSwapAssertion : public TemplatesTest, public ::testing::WithParamInterface<Unrelocatable> {};

TEST_P(ArrSwapAssertion, IsReportedOnceAndThePointersAreStillExchanged) {
  Arr<int64_t> mine, other;
  mine.appendOne(1, ArrImpl::kExact);
  other.appendOne(2, ArrImpl::kExact);
  other.appendOne(3, ArrImpl::kExact);
  int64_t* mineStorage = mine.begin();
  int64_t* otherStorage = other.begin();
  if (GetParam().mine) ArrImpl::setRelocatable(mineStorage, false);
  if (GetParam().other) ArrImpl::setRelocatable(otherStorage, false);
  // The reports are copied out so that they can be examined after the capture has ended.
  std::vector<DbgReport> reports;
  {
    DbgCapture capture;
    mine.swap(other);
    reports = capture.reports();
  }
  // The assertion only reports: the exchange takes place all the same, and the storages keep their
  // addresses.
  EXPECT_EQ(mine.begin(), otherStorage);
  EXPECT_EQ(other.begin(), mineStorage);
  // One report is expected for the whole swap, also in the parameter set where both storages are
  // marked.
  ASSERT_EQ(reports.size(), 1u);
  const DbgReport& report = reports[0];
  EXPECT_EQ(report.kind, DbgReport::kCrash);
  EXPECT_GT(report.line, 0);
  EXPECT_TRUE(report.path.ends_with(L"/Arr.h")) << std::string(report.path.begin(), report.path.end());
  // The expected text is built from the report's own line and path, so edits that move the
  // assertion within Arr.h do not break the test.
  EXPECT_EQ(report.text,
            L"Assertion failed: line " + std::to_wstring(report.line) + L" of " + report.path + L"\n");
  // The storages have changed owner but not address, so the saved pointers still serve to restore
  // the marks before both arrays are destroyed.
  ArrImpl::setRelocatable(mineStorage, true);
  ArrImpl::setRelocatable(otherStorage, true);
}

INSTANTIATE_TEST_SUITE_P(Storages, ArrSwapAssertion,
                         ::testing::Values(Unrelocatable{true, false}, Unrelocatable{false, true},
                                           Unrelocatable{true, true}));

TEST_F(ArrTest, MoveConstructionFromUnrelocatableStorageIsReported) {
  Arr<int64_t> source;
  source.appendOne(7, ArrImpl::kExact);
  int64_t* storage = source.begin();
  ArrImpl::setRelocatable(storage, false);
  std::vector<DbgReport> reports;
  {
    DbgCapture capture;
    Arr<int64_t> moved(std::move(source));
    reports = capture.reports();
    EXPECT_EQ(moved.begin(), storage);
    EXPECT_EQ(source.begin(), nullptr);
    // moved owns the storage now and is destroyed at the end of this block, so the mark must be
    // restored before that.
    ArrImpl::setRelocatable(storage, true);
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].path.ends_with(L"/Arr.h"));
}

TEST_F(ArrTest, AppendingAnElementOfTheSameArrayCopiesItsValue) {
  Arr<Counted> arr;
  arr.appendOne(Counted(5), ArrImpl::kExact);
  // The argument refers into the very storage that growth may replace, so its value has to be
  // copied before the old storage is released. One element and six rounds give the seven checked
  // below.
  for (int round = 0; round < 6; ++round) arr.appendOne(arr[0], ArrImpl::kExact);
  ASSERT_EQ(arr.size(), 7);
  for (const Counted& c : arr) EXPECT_EQ(c.value(), 5);
}

}  // namespace
