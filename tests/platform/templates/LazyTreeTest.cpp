/*
 * Tests sets and maps that create their tree on the first insertion, and tnallc, a node allocator
 * with 32-bit sizes. Random operations run against std::set and std::map models, with Tracker
 * confirming how many elements are alive. Other tests look at the state before a tree exists: what
 * it allocates, how iterators taken then compare later, and what remains when a copy throws.
 * Allocation checks subtract the counts held by the fixture, so they see only what the test itself
 * caused.
 */
#include <crs/LazyTree.h>
#include <crs/Map.h>
#include <crs/Set.h>
#include <tnallc.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <basekit/Allor.h>
#include <basekit/Debug.h>
#include <basekit/Values.h>

#include "Tracking.h"

namespace {

// The object is a single pointer, so everything else, the element count included, lives behind it
// and can be missing while the set is empty.
static_assert(sizeof(crs_impl::Set<ElementId>) == sizeof(void*));
static_assert(sizeof(crs::Map<const void*, void (*)()>) == sizeof(void*));
static_assert(sizeof(crs_impl::Set<ElementId>::iterator) == 2 * sizeof(void*));
static_assert(std::is_same_v<std::allocator_traits<tnallc<ElementId>>::size_type, uint32_t>);
static_assert(std::is_same_v<decltype(crs_impl::Set<ElementId>().size()), uint32_t>);
static_assert(std::is_same_v<std::allocator_traits<tnallc<int>>::rebind_alloc<double>, tnallc<double>>);
static_assert(std::is_empty_v<tnallc<int>>);
static_assert(std::is_convertible_v<crs_impl::Set<int>::iterator, crs_impl::Set<int>::const_iterator>);

template <class Container>
auto collect(const Container& c) {
  // Dereferencing yields a reference, possibly const; it is stripped to get a type a vector can
  // store.
  std::vector<std::remove_cvref_t<decltype(*c.begin())>> out;
  for (const auto& e : c) out.push_back(e);
  return out;
}

// Reads plain integers instead of copying the Counted elements as collect would, so it disturbs
// neither the live count nor an armed copy failure.
template <class Container>
std::vector<int> valuesOf(const Container& c) {
  std::vector<int> out;
  for (const Counted& e : c) out.push_back(e.value());
  return out;
}

class LazyTreeTest : public TemplatesTest {
 protected:
  // Two counters are needed because the tree object and its nodes are counted separately.
  void expectNoAllocationSinceStart() {
    EXPECT_EQ(Allor::liveNativeAllocations(), m_allocations);
    EXPECT_EQ(TreeNodeAllocator::liveNodes(), m_nodes);
  }
};

// Random inserts, copies and moves on three sets against std::set; copies stay independent and
// every element object is alive exactly once.
TEST_F(LazyTreeTest, SetBehavesLikeStdSet) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    // With optional, emplace destroys the old set and constructs a new one, so every replacement
    // passes through a constructor and a destructor.
    std::optional<crs_impl::Set<Counted>> sets[3];
    std::set<int> models[3];
    for (auto& s : sets) s.emplace();
    for (int step = 0; step < 300; ++step) {
      const int i = pick(3), j = pick(3);
      switch (pick(6)) {
        case 0:
        case 1:
        case 2: {
          // Only 40 values are possible over 300 steps, so refused duplicates are frequent.
          const int v = pick(40);
          auto [at, inserted] = sets[i]->insert(Counted(v));
          EXPECT_EQ(inserted, models[i].insert(v).second);
          // For a duplicate, the iterator must lead to the element already present.
          EXPECT_EQ((*at).value(), v);
          break;
        }
        case 3: {
          const bool hadTree = sets[i]->_initialized();
          // The copy is built before sets[j] is touched. emplace destroys the old set first, so
          // with i equal to j a direct copy would read a destroyed object.
          crs_impl::Set<Counted> copy(*sets[i]);
          EXPECT_EQ(copy._initialized(), hadTree);
          sets[j].emplace(std::move(copy));
          EXPECT_FALSE(copy._initialized());
          models[j] = models[i];
          break;
        }
        case 4: {
          crs_impl::Set<Counted> moved(std::move(*sets[i]));
          // Moving takes the tree away, which puts the source back in the state of a set that
          // never had an insertion.
          EXPECT_FALSE(sets[i]->_initialized());
          EXPECT_EQ(sets[i]->size(), 0u);
          sets[j].emplace(std::move(moved));
          // Taken through a local so that clearing models[i] does not wipe the result when i
          // equals j.
          std::set<int> taken = std::move(models[i]);
          models[i].clear();
          models[j] = std::move(taken);
          break;
        }
        case 5:
          sets[i].emplace();
          models[i].clear();
          break;
      }
      size_t total = 0;
      for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(sets[s]->size(), models[s].size());
        EXPECT_EQ(valuesOf(*sets[s]), std::vector<int>(models[s].begin(), models[s].end()));
        total += models[s].size();
      }
      // Sets that share a value each need their own element, so the models' sizes add up to the
      // expected number of live objects.
      ASSERT_EQ(Tracker::live() - m_objects, int64_t(total)) << "seed " << seed << " step " << step;
    }
  }
}

TEST_F(LazyTreeTest, MapBehavesLikeStdMap) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    crs::Map<int, Counted> map;
    std::map<int, int> model;
    for (int step = 0; step < 300; ++step) {
      const int key = pick(30);
      if (pick(2)) {
        // Both sides insert an absent key on reading: the model gets 0, so a default-made Counted
        // must read as 0 too.
        EXPECT_EQ(map[key].value(), model[key]);
      } else {
        // The added 1 keeps assigned values from 1 to 1000, so a lost assignment cannot pass for a
        // default value of 0.
        const int v = pick(1000) + 1;
        map[key] = Counted(v);
        model[key] = v;
      }
      ASSERT_EQ(map.size(), model.size());
      ASSERT_EQ(Tracker::live() - m_objects, int64_t(model.size()));
    }
    std::vector<std::pair<int, int>> walked;
    for (const auto& [k, v] : map) walked.emplace_back(k, v.value());
    const std::vector<std::pair<int, int>> expected(model.begin(), model.end());
    EXPECT_EQ(walked, expected);
  }
}

// Only the addresses of these records matter: distinct objects have distinct addresses and so
// serve as distinct keys.
struct RuntimeClassRecord {};
using Creator = int (*)(void*, bool);
int makeSomething(void*, bool owned) {
  return owned ? 2 : 1;
}

TEST_F(LazyTreeTest, MapInsertsAbsentKeysWithANullValue) {
  const RuntimeClassRecord first, second;
  crs::Map<const RuntimeClassRecord*, Creator> map;
  EXPECT_EQ(map.size(), 0u);
  Creator& slot = map[&first];
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(map.size(), 1u);
  slot = &makeSomething;
  // A second lookup must find the same entry; a fresh one would have another address and lose the
  // creator stored through slot.
  EXPECT_EQ(&map[&first], &slot);
  EXPECT_EQ(map[&first], &makeSomething);
  EXPECT_EQ(map[&second], nullptr);
  EXPECT_EQ(map.size(), 2u);
}

TEST_F(LazyTreeTest, EmptyContainersAllocateNothing) {
  crs_impl::Set<ElementId> empty;
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_FALSE(empty._initialized());
  EXPECT_TRUE(empty.begin() == empty.end());
  for (const ElementId& id : empty) ADD_FAILURE() << "visited " << id.asInt64();
  // Copying a set without a tree must not create one, neither in the copy nor in the source.
  crs_impl::Set<ElementId> copy(empty);
  crs_impl::Set<ElementId> moved(std::move(copy));
  EXPECT_FALSE(copy._initialized());
  EXPECT_FALSE(moved._initialized());
  crs::Map<int, int> map;
  EXPECT_TRUE(map.begin() == map.end());
  { crs_impl::Set<ElementId> destroyed; }
  // Covers the whole test: construction, iteration, copying, moving, comparing and destruction
  // without a single insertion.
  expectNoAllocationSinceStart();
}

TEST_F(LazyTreeTest, FirstInsertCreatesTheTreeAndDuplicatesAreRefused) {
  crs_impl::Set<ElementId> set;
  auto [first, inserted] = set.insert(ElementId(12));
  EXPECT_TRUE(inserted);
  EXPECT_TRUE(set._initialized());
  // The first insertion costs one allocation for the tree and one node for the element, so an end
  // marker, if there is one, takes no node of its own.
  EXPECT_EQ(Allor::liveNativeAllocations() - m_allocations, 1);
  EXPECT_EQ(TreeNodeAllocator::liveNodes() - m_nodes, 1);
  auto [again, insertedAgain] = set.insert(ElementId(12));
  EXPECT_FALSE(insertedAgain);
  EXPECT_TRUE(again == first);
  EXPECT_EQ(set.size(), 1u);
  // A refused duplicate must not leave a node behind.
  EXPECT_EQ(TreeNodeAllocator::liveNodes() - m_nodes, 1);
}

TEST_F(LazyTreeTest, SetsIterateInAscendingOrder) {
  crs_impl::Set<ElementId> ids;
  // Six inputs with 7 twice give five elements, and -1 comes first, so ids are compared as signed
  // numbers.
  for (int64_t v : {40, -1, 7, 7, 1000, 3}) ids.insert(ElementId(v));
  std::vector<int64_t> seen;
  const crs_impl::Set<ElementId>& readOnly = ids;
  for (const ElementId& id : readOnly) seen.push_back(id.asInt64());
  EXPECT_EQ(seen, (std::vector<int64_t>{-1, 3, 7, 40, 1000}));

  crs_impl::Set<HostOrLinkElementId> links;
  links.insert(HostOrLinkElementId(ElementId(5), ForeignElemRef(ElementId(2))));
  // Shares ElementId(5) with the link above and differs in the second part only. All three are
  // kept, so both parts count in the ordering.
  links.insert(HostOrLinkElementId(ElementId(5)));
  links.insert(HostOrLinkElementId(ElementId(1), ForeignElemRef(ElementId(9))));
  const std::vector<HostOrLinkElementId> linked = collect(links);
  ASSERT_EQ(linked.size(), 3u);
  EXPECT_TRUE(std::is_sorted(linked.begin(), linked.end()));

  // The integers are never read. Addresses within one array rise with the index, which makes the
  // expected order of the pointers certain.
  int elements[3];
  crs_impl::Set<int*> pointers;
  for (int* p : {&elements[2], &elements[0], &elements[1], &elements[0]}) pointers.insert(p);
  EXPECT_EQ(collect(pointers), (std::vector<int*>{&elements[0], &elements[1], &elements[2]}));
}

TEST_F(LazyTreeTest, IteratorsTakenBeforeTheTreeStayMeaningful) {
  crs_impl::Set<ElementId> set;
  crs_impl::Set<ElementId> other;
  // These iterators are taken while no tree exists. The end has to keep its meaning after later
  // insertions, so it cannot simply be a position in a tree.
  const auto lazyBegin = set.begin();
  const auto lazyEnd = set.end();
  const crs_impl::Set<ElementId>::const_iterator constLazyEnd = lazyEnd;
  EXPECT_TRUE(lazyBegin == lazyEnd);
  // Both sets are empty, yet their ends differ, so an iterator is tied to its own container.
  EXPECT_FALSE(lazyEnd == other.end());

  set.insert(ElementId(4));
  set.insert(ElementId(9));
  // The old end must match the new one from either side of the comparison, since each order may
  // take a different path.
  EXPECT_TRUE(lazyEnd == set.end());
  EXPECT_TRUE(set.end() == lazyEnd);
  EXPECT_TRUE(constLazyEnd == set.end());
  EXPECT_TRUE(lazyEnd != set.begin());
  EXPECT_TRUE(set.begin() != lazyEnd);
  EXPECT_FALSE(other.end() == set.end()) << "a container without a tree has no end position to match";
  EXPECT_FALSE(set.end() == other.end());

  std::vector<int64_t> seen;
  // A loop bounded by the early end still visits 4 and 9 and then stops.
  for (auto it = set.begin(); it != lazyEnd; ++it) seen.push_back((*it).asInt64());
  EXPECT_EQ(seen, (std::vector<int64_t>{4, 9}));
}

TEST_F(LazyTreeTest, FailedTreeCopyLeavesNothingBehind) {
  crs_impl::Set<Counted> source;
  for (int v = 0; v < 8; ++v) source.insert(Counted(v));
  // Armed once the eight elements are in place, so the failure falls inside the tree copy and not
  // in the insertions.
  Tracker::failCopyAfter(4);
  EXPECT_THROW(crs_impl::Set<Counted> copy(source), CopyFailure);
  EXPECT_EQ(valuesOf(source), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // The one allocation left is the source's own tree; the tree begun for the copy has been
  // released.
  EXPECT_EQ(Allor::liveNativeAllocations() - m_allocations, 1);
}

TEST_F(LazyTreeTest, FailedFirstInsertionLeavesAnEmptySet) {
  crs_impl::Set<Counted> set;
  Tracker::failCopyAfter(0);
  EXPECT_THROW(set.insert(Counted(1)), CopyFailure);
  // The test asks for an empty set, not for the absence of a tree, so either state of _initialized
  // is acceptable after the failure.
  EXPECT_EQ(set.size(), 0u);
  EXPECT_TRUE(set.begin() == set.end());
}

struct Node {
  char bytes[48];
};

TEST_F(LazyTreeTest, NodeAllocatorReportsRequestsForMoreThanOneNode) {
  tnallc<Node> alloc;
  std::vector<DbgReport> reports;
  {
    DbgCapture capture;
    // A single node is the normal request and must pass without a report.
    Node* one = alloc.allocate(1);
    alloc.deallocate(one, 1);
    EXPECT_TRUE(capture.reports().empty());
    // A request for two nodes is reported but still served. Freeing them adds no report, hence the
    // one expected below.
    Node* two = alloc.allocate(2, nullptr);
    ASSERT_NE(two, nullptr);
    alloc.deallocate(two, 2);
    reports = capture.reports();
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, DbgReport::kCrash);
  EXPECT_TRUE(reports[0].path.ends_with(L"/tnallc.h"));
  EXPECT_EQ(reports[0].text, L"Assertion failed: line " + std::to_wstring(reports[0].line) + L" of " +
                                 reports[0].path + L"\n");
}

// An array of char has no padding, so the size is exactly N and the limit can be checked for
// chosen node sizes.
template <size_t N>
struct Sized {
  char bytes[N];
};

template <class T>
void expectClampedMaxSize() {
  const size_t most = TreeNodeAllocator::max_allocations(sizeof(T));
  // The comparison is made in size_t before narrowing. Converting first would wrap: 4294967296
  // would become 0 instead of the largest 32-bit value.
  const uint32_t expected = most >= 4294967295u ? 4294967295u : uint32_t(most);
  EXPECT_EQ(tnallc<T>().max_size(), expected) << "node size " << sizeof(T);
}

TEST_F(LazyTreeTest, NodeAllocatorMaxSizeIsClampedTo32Bits) {
  expectClampedMaxSize<Sized<1>>();
  expectClampedMaxSize<Sized<8>>();
  expectClampedMaxSize<Sized<40>>();
  expectClampedMaxSize<Sized<4096>>();
  // Nodes of one byte reach the clamp itself, so this pins the upper limit independently of the
  // helper's arithmetic.
  EXPECT_EQ(tnallc<Sized<1>>().max_size(), 4294967295u);
  // Allocators for different types compare equal, so memory obtained through one may be released
  // through another after rebinding.
  EXPECT_TRUE(tnallc<int>() == tnallc<Node>());
  EXPECT_FALSE(tnallc<int>() != tnallc<int>());
}

}  // namespace
