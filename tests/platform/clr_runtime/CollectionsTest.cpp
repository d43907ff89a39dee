#include <clr/Collections.h>
#include <clr/Exception.h>
#include <clr/Type.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using clr::gcnew;
using clr::Ref;

// Equal by value, as proxies of the same native object are.
class Key final : public clr::Object {
 public:
  explicit Key(int v) : value(v) { ++live; }
  ~Key() override { --live; }
  bool Equals(const Ref<clr::Object>& other) const override {
    Ref<Key> k = other.as<Key>();
    return k && k->value == value;
  }
  int32_t GetHashCode() const override { return value; }
  int value;
  static inline int live = 0;
};

class Plain final : public clr::Object {};

enum class Shade : int32_t { Light = 1, Dark = 2 };

// --- List ---------------------------------------------------------------------------------

struct IndexCase {
  const char* label;
  std::function<void(clr::List<int64_t>&)> op;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
  *os << c.label;
}

class ListBadIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(ListBadIndex, ThrowsArgumentOutOfRangeNamingIndexAndChangesNothing) {
  Ref<clr::List<int64_t>> list = gcnew<clr::List<int64_t>>();
  for (int64_t v : {10, 20, 30}) list->Add(v);
  try {
    GetParam().op(*list);
    FAIL() << "no exception";
  } catch (const clr::ArgumentOutOfRangeException& e) {
    ASSERT_TRUE(e.get_ParamName());
    EXPECT_EQ(e.get_ParamName()->ToUtf8(), "index");
  }
  ASSERT_EQ(list->get_Count(), 3);
  EXPECT_EQ(list->data()[2], 30);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ListBadIndex,
    testing::Values(IndexCase{"GetNegative", [](clr::List<int64_t>& l) { (void)l.get_Item(-1); }},
                    IndexCase{"GetCount", [](clr::List<int64_t>& l) { (void)l.get_Item(3); }},
                    IndexCase{"SetCount", [](clr::List<int64_t>& l) { l.set_Item(3, 1); }},
                    IndexCase{
                        "SetMinimum",
                        [](clr::List<int64_t>& l) { l.set_Item(std::numeric_limits<int32_t>::min(), 1); }},
                    IndexCase{"RemoveAtNegative", [](clr::List<int64_t>& l) { l.RemoveAt(-1); }},
                    IndexCase{"RemoveAtCount", [](clr::List<int64_t>& l) { l.RemoveAt(3); }},
                    IndexCase{"InsertNegative", [](clr::List<int64_t>& l) { l.Insert(-1, 1); }},
                    IndexCase{"InsertPastEnd", [](clr::List<int64_t>& l) { l.Insert(4, 1); }}),
    [](const testing::TestParamInfo<IndexCase>& i) { return i.param.label; });

TEST(List, InsertAtEachEndAndRemoveKeepOrder) {
  Ref<clr::IList<int64_t>> list = gcnew<clr::List<int64_t>>();
  list->Add(2);
  list->Insert(1, 3);  // index == Count appends
  list->Insert(0, 1);
  ASSERT_EQ(list->get_Count(), 3);
  EXPECT_EQ(list->get_Item(0), 1);
  EXPECT_EQ(list->get_Item(2), 3);
  list->set_Item(1, 5);
  EXPECT_EQ(list->IndexOf(5), 1);
  EXPECT_EQ(list->IndexOf(2), -1);
  list->RemoveAt(0);
  EXPECT_EQ(list->get_Item(0), 5);
  EXPECT_FALSE(list->get_IsReadOnly());
}

TEST(List, NegativeCapacityThrowsNamingCapacity) {
  try {
    gcnew<clr::List<double>>(-1);
    FAIL() << "no exception";
  } catch (const clr::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.get_ParamName()->ToUtf8(), "capacity");
  }
}

TEST(List, FillingUpToTheCapacityNeverMovesTheElements) {
  constexpr int32_t n = 100000;
  Ref<clr::List<Plain>> list = gcnew<clr::List<Plain>>(n);
  EXPECT_GE(list->get_Capacity(), n);
  EXPECT_EQ(list->get_Count(), 0);
  list->Add(gcnew<Plain>());
  const Ref<Plain>* first = list->data();
  for (int32_t i = 1; i < n; ++i) list->Add(gcnew<Plain>());
  EXPECT_EQ(list->data(), first);
  EXPECT_EQ(list->size(), static_cast<std::size_t>(n));
  EXPECT_EQ(gcnew<clr::List<double>>(0)->get_Capacity(), 0);
}

TEST(List, ContainsIndexOfAndRemoveUseEquals) {
  Ref<clr::List<Key>> list = gcnew<clr::List<Key>>();
  list->Add(gcnew<Key>(1));
  list->Add(nullptr);
  list->Add(gcnew<Key>(2));
  list->Add(gcnew<Key>(2));
  EXPECT_EQ(list->IndexOf(gcnew<Key>(2)), 2);
  EXPECT_EQ(list->IndexOf(nullptr), 1);
  EXPECT_TRUE(list->Contains(gcnew<Key>(1)));
  EXPECT_FALSE(list->Contains(gcnew<Key>(3)));
  EXPECT_TRUE(list->Remove(gcnew<Key>(2)));
  EXPECT_EQ(list->get_Count(), 3);
  EXPECT_EQ(list->IndexOf(gcnew<Key>(2)), 2);
  EXPECT_FALSE(list->Remove(gcnew<Key>(7)));
}

TEST(List, ValueElementsCompareAsTheRuntimeDoes) {
  Ref<clr::List<double>> list = gcnew<clr::List<double>>();
  list->Add(std::nan(""));
  list->Add(-0.0);
  EXPECT_EQ(list->IndexOf(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(list->IndexOf(0.0), 1);
  Ref<clr::List<clr::String>> names = gcnew<clr::List<clr::String>>();
  names->Add(clr::str("Level 1"));
  EXPECT_TRUE(names->Contains(clr::str("Level 1")));
  EXPECT_FALSE(names->Contains(nullptr));
}

TEST(List, HoldsItsElementsUntilRemovedOrCleared) {
  ASSERT_EQ(Key::live, 0);
  {
    Ref<clr::List<Key>> list = gcnew<clr::List<Key>>();
    for (int i = 0; i < 4; ++i) list->Add(gcnew<Key>(i));
    EXPECT_EQ(Key::live, 4);
    list->RemoveAt(0);
    EXPECT_EQ(Key::live, 3);
    list->set_Item(0, nullptr);
    EXPECT_EQ(Key::live, 2);
    Ref<Key> kept = list->get_Item(1);
    list->Clear();
    EXPECT_EQ(Key::live, 1);
    list->Add(gcnew<Key>(9));
  }
  EXPECT_EQ(Key::live, 0);
}

TEST(List, EnumeratorKeepsTheListAliveAndResets) {
  Ref<clr::IEnumerator<int64_t>> e;
  {
    Ref<clr::List<int64_t>> list = gcnew<clr::List<int64_t>>();
    list->Add(4);
    list->Add(5);
    e = list->GetEnumerator();
  }
  ASSERT_TRUE(e->MoveNext());
  EXPECT_EQ(e->get_Current(), 4);
  ASSERT_TRUE(e->MoveNext());
  ASSERT_FALSE(e->MoveNext());
  ASSERT_FALSE(e->MoveNext());
  e->Reset();
  ASSERT_TRUE(e->MoveNext());
  EXPECT_EQ(e->get_Current(), 4);
}

// --- Enumerators after a change --------------------------------------------------------------

struct ChangeCase {
  const char* label;
  std::function<void(clr::List<Key>&)> change;
  bool invalidates;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.label;
}

class ListChangeDuringEnumeration : public testing::TestWithParam<ChangeCase> {};

TEST_P(ListChangeDuringEnumeration, FailsTheNextMoveNextOnlyAfterARealChange) {
  Ref<clr::List<Key>> list = gcnew<clr::List<Key>>();
  for (int i = 0; i < 3; ++i) list->Add(gcnew<Key>(i));
  Ref<clr::IEnumerator<Key>> e = list->GetEnumerator();
  ASSERT_TRUE(e->MoveNext());
  GetParam().change(*list);
  if (GetParam().invalidates) {
    EXPECT_THROW(e->MoveNext(), clr::InvalidOperationException);
    EXPECT_THROW(e->Reset(), clr::InvalidOperationException);
  } else {
    EXPECT_TRUE(e->MoveNext());
    EXPECT_EQ(e->get_Current()->value, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListChangeDuringEnumeration,
    testing::Values(ChangeCase{"Add", [](clr::List<Key>& l) { l.Add(gcnew<Key>(7)); }, true},
                    ChangeCase{"Insert", [](clr::List<Key>& l) { l.Insert(0, nullptr); }, true},
                    ChangeCase{"RemoveAt", [](clr::List<Key>& l) { l.RemoveAt(2); }, true},
                    ChangeCase{"SetItem", [](clr::List<Key>& l) { l.set_Item(2, nullptr); }, true},
                    ChangeCase{"Clear", [](clr::List<Key>& l) { l.Clear(); }, true},
                    ChangeCase{"RemoveFound", [](clr::List<Key>& l) { l.Remove(gcnew<Key>(2)); }, true},
                    ChangeCase{"RemoveMissing", [](clr::List<Key>& l) { l.Remove(gcnew<Key>(9)); }, false},
                    ChangeCase{"Reads",
                               [](clr::List<Key>& l) {
                                 (void)l.get_Item(0);
                                 (void)l.IndexOf(nullptr);
                                 (void)l.Contains(gcnew<Key>(1));
                               },
                               false}),
    [](const testing::TestParamInfo<ChangeCase>& i) { return i.param.label; });

TEST(HashSet, EnumerationFailsAfterAddingANewElementButNotADuplicate) {
  Ref<clr::HashSet<Key>> set = gcnew<clr::HashSet<Key>>();
  for (int i = 0; i < 3; ++i) set->Add(gcnew<Key>(i));
  Ref<clr::IEnumerator<Key>> e = set->GetEnumerator();
  ASSERT_TRUE(e->MoveNext());
  set->Add(gcnew<Key>(1));
  set->Remove(gcnew<Key>(5));
  ASSERT_TRUE(e->MoveNext());
  for (int i = 3; i < 64; ++i) set->Add(gcnew<Key>(i));  // rehashes
  EXPECT_THROW(e->MoveNext(), clr::InvalidOperationException);
}

// --- HashSet equality ------------------------------------------------------------------------

TEST(HashSet, ValueEqualObjectsAreOneElementAndNullIsAllowedOnce) {
  Ref<clr::ISet<Key>> set = gcnew<clr::HashSet<Key>>();
  set->Add(gcnew<Key>(1));
  set->Add(gcnew<Key>(1));
  set->Add(nullptr);
  set->Add(nullptr);
  set->Add(gcnew<Key>(2));
  EXPECT_EQ(set->get_Count(), 3);
  EXPECT_TRUE(set->Contains(gcnew<Key>(1)));
  EXPECT_TRUE(set->Contains(nullptr));
  EXPECT_FALSE(set->Contains(gcnew<Key>(3)));
  EXPECT_TRUE(set->Remove(gcnew<Key>(1)));
  EXPECT_FALSE(set->Remove(gcnew<Key>(1)));
  EXPECT_TRUE(set->Remove(nullptr));
  EXPECT_EQ(set->get_Count(), 1);
  set->Clear();
  EXPECT_EQ(set->get_Count(), 0);
}

TEST(HashSet, ObjectsWithoutEqualsStayDistinct) {
  Ref<clr::HashSet<Plain>> set = gcnew<clr::HashSet<Plain>>();
  Ref<Plain> a = gcnew<Plain>();
  set->Add(a);
  set->Add(gcnew<Plain>());
  set->Add(a);
  EXPECT_EQ(set->get_Count(), 2);
  EXPECT_TRUE(set->Contains(a));
}

TEST(HashSet, StringsAreComparedByValueAndNullDiffersFromEmpty) {
  Ref<clr::HashSet<clr::String>> set = gcnew<clr::HashSet<clr::String>>();
  set->Add(clr::str("Grid A"));
  set->Add(clr::str("Grid A"));
  set->Add(clr::String::New(std::u16string(u"Grid A\0", 7)));
  set->Add(clr::str(""));
  set->Add(nullptr);
  EXPECT_EQ(set->get_Count(), 4);
  EXPECT_TRUE(set->Contains(clr::str("Grid A")));
}

TEST(HashSet, NumbersAndEnumerationsByValue) {
  Ref<clr::HashSet<double>> doubles = gcnew<clr::HashSet<double>>();
  doubles->Add(std::nan("1"));
  doubles->Add(std::numeric_limits<double>::quiet_NaN());
  doubles->Add(0.0);
  doubles->Add(-0.0);
  doubles->Add(1.5);
  EXPECT_EQ(doubles->get_Count(), 3);
  EXPECT_TRUE(doubles->Contains(std::nan("2")));

  Ref<clr::HashSet<int64_t>> ids = gcnew<clr::HashSet<int64_t>>();
  for (int64_t v : {int64_t{-1}, int64_t{1} << 40, int64_t{-1}}) ids->Add(v);
  EXPECT_EQ(ids->get_Count(), 2);

  Ref<clr::HashSet<Shade>> shades = gcnew<clr::HashSet<Shade>>();
  shades->Add(Shade::Dark);
  shades->Add(Shade::Dark);
  shades->Add(static_cast<Shade>(99));
  EXPECT_EQ(shades->get_Count(), 2);
}

// --- Range-for and disposal ------------------------------------------------------------------

struct EnumeratorCounters {
  int created = 0;
  int disposed = 0;
  int destroyed = 0;
};

// Yields 0..count-1; MoveNext throws when it would yield failAt; Dispose may throw.
class CountingEnumerator final : public clr::IEnumerator<int64_t> {
 public:
  CountingEnumerator(EnumeratorCounters& c, int64_t count, int64_t failAt, bool disposeThrows)
      : m_c(c), m_count(count), m_failAt(failAt), m_disposeThrows(disposeThrows) {
    ++m_c.created;
  }
  ~CountingEnumerator() override { ++m_c.destroyed; }
  bool MoveNext() override {
    if (m_next == m_failAt) throw clr::InvalidOperationException(clr::str("enumerator failed"));
    if (m_next >= m_count) return false;
    m_current = m_next++;
    return true;
  }
  const int64_t& get_Current() const override { return m_current; }
  void Dispose() override {
    ++m_c.disposed;
    if (m_disposeThrows) throw std::runtime_error("dispose failed");
  }

 private:
  EnumeratorCounters& m_c;
  int64_t m_count;
  int64_t m_failAt;
  bool m_disposeThrows;
  int64_t m_next = 0;
  int64_t m_current = -1;
};

class CountingEnumerable final : public clr::IEnumerable<int64_t> {
 public:
  CountingEnumerable(EnumeratorCounters& c, int64_t count, int64_t failAt = -1, bool disposeThrows = false)
      : m_c(c), m_count(count), m_failAt(failAt), m_disposeThrows(disposeThrows) {}
  Ref<clr::IEnumerator<int64_t>> GetEnumerator() const override {
    return gcnew<CountingEnumerator>(m_c, m_count, m_failAt, m_disposeThrows);
  }

 private:
  EnumeratorCounters& m_c;
  int64_t m_count, m_failAt;
  bool m_disposeThrows;
};

class RangeFor : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(counters.created, 1);
    EXPECT_EQ(counters.disposed, 1);
    EXPECT_EQ(counters.destroyed, 1);
  }
  EnumeratorCounters counters;
};

TEST_F(RangeFor, VisitsEveryElementInOrderThenDisposes) {
  std::vector<int64_t> seen;
  for (int64_t v : Ref<clr::IEnumerable<int64_t>>(gcnew<CountingEnumerable>(counters, 4))) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(RangeFor, BreakDisposes) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 4);
  for (int64_t v : c) {
    if (v == 1) break;
  }
  EXPECT_EQ(counters.disposed, 1);
}

TEST_F(RangeFor, ThrowingBodyDisposesBeforeTheExceptionLeaves) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 4);
  try {
    for (int64_t v : c) {
      if (v == 2) throw std::runtime_error("body");
    }
  } catch (const std::runtime_error&) {
    EXPECT_EQ(counters.disposed, 1);
  }
}

TEST_F(RangeFor, ThrowingFirstMoveNextDisposes) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 4, 0);
  EXPECT_THROW(
      {
        for (int64_t v : c) (void)v;
      },
      clr::InvalidOperationException);
}

TEST_F(RangeFor, ThrowingLaterMoveNextDisposes) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 4, 2);
  int visited = 0;
  EXPECT_THROW(
      {
        for (int64_t v : c) visited += static_cast<int>(v >= 0);
      },
      clr::InvalidOperationException);
  EXPECT_EQ(visited, 2);
}

TEST_F(RangeFor, FailingDisposeReachesTheCaller) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 2, -1, true);
  EXPECT_THROW(
      {
        for (int64_t v : c) (void)v;
      },
      std::runtime_error);
}

TEST_F(RangeFor, FailingDisposeDoesNotReplaceTheBodysException) {
  Ref<CountingEnumerable> c = gcnew<CountingEnumerable>(counters, 2, -1, true);
  EXPECT_THROW(
      {
        for (int64_t v : c) {
          if (v == 0) throw clr::NotSupportedException();
        }
      },
      clr::NotSupportedException);
}

TEST(RangeForCollections, ListsSetsAndInterfacesIterate) {
  Ref<clr::List<Key>> list = gcnew<clr::List<Key>>();
  for (int i = 0; i < 3; ++i) list->Add(gcnew<Key>(i));
  int sum = 0;
  for (const Ref<Key>& k : list) sum += k->value;
  Ref<clr::ICollection<Key>> asCollection = list;
  for (const auto& k : asCollection) sum += k->value;
  const clr::IEnumerable<Key>& asEnumerable = *list;
  for (const auto& k : asEnumerable) sum += k->value;
  for (const auto& k : *list) sum += k->value;
  EXPECT_EQ(sum, 12);

  Ref<clr::HashSet<clr::String>> set = gcnew<clr::HashSet<clr::String>>();
  set->Add(clr::str("a"));
  set->Add(clr::str("b"));
  int count = 0;
  for (const auto& s : set) count += s->get_Length();
  EXPECT_EQ(count, 2);

  Ref<clr::IList<double>> none;
  EXPECT_THROW(
      {
        for (double d : none) (void)d;
      },
      clr::NullReferenceException);
}

TEST(RangeForCollections, ChangingAListInTheLoopFailsTheLoop) {
  Ref<clr::List<int64_t>> list = gcnew<clr::List<int64_t>>();
  list->Add(1);
  list->Add(2);
  EXPECT_THROW(
      {
        for (int64_t v : list) list->Add(v);
      },
      clr::InvalidOperationException);
}

TEST(Enumerator, ResetIsNotSupportedUnlessTheEnumeratorSaysOtherwise) {
  EnumeratorCounters c;
  Ref<clr::IEnumerator<int64_t>> e = gcnew<CountingEnumerable>(c, 1)->GetEnumerator();
  EXPECT_THROW(e->Reset(), clr::NotSupportedException);
}

TEST(Collections, ConcreteClassesAreInstancesOfTheirInterfaces) {
  Ref<clr::Object> list = gcnew<clr::List<Key>>();
  Ref<clr::Object> set = gcnew<clr::HashSet<Key>>();
  EXPECT_TRUE(list.is<clr::IList<Key>>());
  EXPECT_TRUE(set.is<clr::ISet<Key>>());
  EXPECT_FALSE(set.is<clr::IList<Key>>());
  EXPECT_TRUE(clr::typeOf<clr::ICollection<Key>>()->IsInstanceOfType(set));
  EXPECT_EQ(list->GetType(), clr::typeOf<clr::List<Key>>());
  Ref<clr::ICollection<Key>> c = set.as<clr::ICollection<Key>>();
  c->Add(gcnew<Key>(1));
  EXPECT_FALSE(c->get_IsReadOnly());
  EXPECT_EQ(c->get_Count(), 1);
}

}  // namespace
