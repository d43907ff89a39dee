// The base library's containers driven by an operation script, each beside the standard
// container it must agree with after every step: the array runtime (two int arrays, positional
// inserts from outside or from inside the array, removals, reservations, copies, and arguments it
// must refuse with one report), Arr<T> of a class with its own copy and destructor, OwnerArr<T>,
// and the lazy set and map. At the end of every input no element, block or tree node is left.

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>
#include <crs/Map.h>
#include <crs/Set.h>

#include <basekit/Allor.h>
#include <basekit/ArrImpl.h>
#include <basekit/Debug.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Check.h"

namespace {

// Moved only by the constructors and destructor of Text. A bitwise relocation leaves it alone, so
// it equals the number of elements held as long as each copy is matched by one destruction.
int64_t liveTexts = 0;
int64_t liveNodes = 0;

// A class element: a heap copy of its text, so that a copy, a destruction or a relocation that
// goes wrong shows as a leak, a double free or a wrong value. Relocated bitwise, as ArrImpl does.
class Text {
 public:
  explicit Text(const std::string& s) : m_p(new std::string(s)) { ++liveTexts; }
  Text(const Text& other) : m_p(new std::string(*other.m_p)) { ++liveTexts; }
  // Deleted so that a container operation which assigned elements, instead of constructing or
  // relocating them, would not compile.
  Text& operator=(const Text&) = delete;
  ~Text() {
    delete m_p;
    --liveTexts;
  }
  const std::string& str() const { return *m_p; }

 private:
  std::string* m_p;
};

struct Node {
  explicit Node(int v) : value(v) { ++liveNodes; }
  ~Node() { --liveNodes; }
  int value;
};

// The element operations of a plain int array, as a caller of ArrImpl passes them.
void copyInts(void* dst, void* src, uint64_t count) {
  std::memcpy(dst, src, count * sizeof(int32_t));
}
void defaultInts(void* dst, uint64_t count) {
  // Seven, not zero, so that default-constructed elements can be told from the zeros rawInsert
  // expects when it passes neither a constructor nor a source.
  std::fill_n(static_cast<int32_t*>(dst), count, 7);
}
void relocateInts(void* dst, void* src, uint64_t count, bool) {
  // The ranges can overlap when a tail shifts within its own block: moving five elements up by two
  // leaves three positions shared. memmove handles either direction.
  std::memmove(dst, src, count * sizeof(int32_t));
}

// Turns the growing list of captured reports into a count per operation. If the list goes from 3
// to 4, taken() returns 1, and 0 when asked again. Call it after each operation that may report,
// or its reports are charged to the next one.
class Reports {
 public:
  size_t taken() {
    const size_t now = m_capture.reports().size();
    const size_t fresh = now - m_seen;
    m_seen = now;
    return fresh;
  }

 private:
  DbgCapture m_capture;
  size_t m_seen = 0;
};

// first is the address of element zero, or null without a block; operations get &first because
// they may replace the block. There is no destructor, so whoever declares one must call
// ArrImpl::destroy.
struct RawArray {
  void* first = nullptr;
  std::vector<int32_t> model;

  const int32_t* data() const { return static_cast<const int32_t*>(first); }
  void check() const {
    FUZZ_CHECK(ArrImpl::count(first) == int32_t(model.size()));
    FUZZ_CHECK(ArrImpl::capacity(first) >= ArrImpl::count(first));
    FUZZ_CHECK(first == nullptr || std::equal(model.begin(), model.end(), data()));
    FUZZ_CHECK(ArrImpl::end(first) == (first ? const_cast<int32_t*>(data()) + model.size() : nullptr));
    // A block may remain after its last element is removed. end() then equals the first address
    // while last() is null, so the two are tested by different conditions.
    FUZZ_CHECK(ArrImpl::last(first) == (model.empty() ? nullptr : const_cast<int32_t*>(data()) + model.size() - 1));
  }
};

// About one draw in sixteen widens the range to -2..5, which still includes the known modes 0 to
// 2. Callers therefore have to ask knownMode rather than assume that a wide draw is a bad one.
int32_t someGrowthMode(FuzzedDataProvider& in) {
  return in.ConsumeIntegralInRange<int>(0, 15) == 0 ? in.ConsumeIntegralInRange<int32_t>(-2, 5)
                                                     : in.ConsumeIntegralInRange<int32_t>(0, 2);
}

bool knownMode(int32_t mode) {
  return mode >= 0 && mode <= 2;
}

// Works out the expected elements, validity and growth before or apart from the call, then
// compares. A refused insert must return null and leave the model as it was; the caller's check()
// then confirms that the array did not change either.
void rawInsert(FuzzedDataProvider& in, RawArray& a, Reports& reports) {
  const int32_t n = int32_t(a.model.size());
  const bool wild = in.ConsumeIntegralInRange<int>(0, 7) == 0;
  const int32_t pos = wild ? in.ConsumeIntegralInRange<int32_t>(-3, n + 2) : in.ConsumeIntegralInRange<int32_t>(-1, n);
  const int32_t count = wild ? in.ConsumeIntegralInRange<int32_t>(-2, 16) : in.ConsumeIntegralInRange<int32_t>(0, 16);
  const int32_t mode = someGrowthMode(in);
  // The source: values from the input, a run of the array itself, default or zero elements, or
  // (an argument to refuse) a copy from nowhere.
  std::vector<int32_t> outside;
  int32_t* src = nullptr;
  ArrConstructOper construct = nullptr;
  ArrDefaultOper defaultConstruct = nullptr;
  std::vector<int32_t> expectedNew;
  // Position -1 appends. Other negative positions stay negative here and make the call invalid
  // below.
  const int32_t at = pos == -1 ? n : pos;
  // A run of the array itself lies wholly before the insertion point or wholly in the tail,
  // which moves with it. A run across the insertion point is left out: ArrImpl copies it out
  // through new storage, so its capacity does not follow this model's growth rule; the base
  // library's unit tests cover that case.
  int32_t from = -1;
  if (count > 0 && count <= n) {
    from = in.ConsumeIntegralInRange<int32_t>(0, n - count);
    // With n 10, count 4 and at 5, a run from 3 covers 3 to 6 and straddles the insertion point,
    // so it becomes 1 to 4 or 5 to 8.
    if (at >= 0 && at <= n && from < at && from + count > at) from = in.ConsumeBool() ? at - count : at;
    // The shift above can leave the array: at 2 with count 4 gives -2, and at 8 with count 4 ends
    // at 12 of 10. Such a run is dropped and source 1 falls back to outside values.
    if (from < 0 || from + count > n) from = -1;
  }
  int source = in.ConsumeIntegralInRange<int>(0, 4);
  if (source == 1 && from < 0) source = 0;
  if (source == 0) {
    for (int32_t i = 0; i < std::max(count, 0); ++i) outside.push_back(in.ConsumeIntegral<int32_t>());
    // data() of an empty vector may be null, so the vector's own address serves as a non-null
    // source. Nothing is to be read through it, because count is zero or negative here; the null
    // source is left to the last case.
    src = outside.empty() ? reinterpret_cast<int32_t*>(&outside) : outside.data();
    construct = copyInts;
    expectedNew = outside;
  } else if (source == 1) {
    src = static_cast<int32_t*>(a.first) + from;
    construct = copyInts;
    // Taken from the model before the insert, since the call may shift the run or move it to
    // another block. The expected values are those the run held at the time of the call.
    expectedNew.assign(a.model.begin() + from, a.model.begin() + from + count);
  } else if (source == 2) {
    defaultConstruct = defaultInts;
    expectedNew.assign(size_t(std::max(count, 0)), 7);
  } else if (source == 3) {
    expectedNew.assign(size_t(std::max(count, 0)), 0);
  } else {
    construct = copyInts;  // a copy of no elements needs no source
  }
  const bool valid = count >= 0 && at >= 0 && at <= n && (!construct || src || count == 0);
  const int32_t capacityBefore = ArrImpl::capacity(a.first);
  void* added =
      ArrImpl::insert(&a.first, defaultConstruct, construct, relocateInts, src, pos, count, sizeof(int32_t), mode);
  // A refused argument and an unknown mode together still give one report. An unknown mode alone
  // is reported too, even when no growth is needed, but the insert goes ahead.
  FUZZ_CHECK(reports.taken() == (valid && knownMode(mode) ? 0u : 1u));
  if (!valid) {
    FUZZ_CHECK(added == nullptr);
    return;
  }
  a.model.insert(a.model.begin() + at, expectedNew.begin(), expectedNew.end());
  if (count > 0) {
    FUZZ_CHECK(added == static_cast<int32_t*>(a.first) + at);
    const int64_t needed = int64_t(n) + count;
    if (needed > capacityBefore) {
      const int32_t effective = knownMode(mode) ? mode : ArrImpl::kHalf;
      // With capacity 10 and 12 needed, doubling gives 20 and the other modes 15. With capacity 4
      // and 20 needed, both fall short and the need itself is the new capacity. kExact gets no
      // special treatment here, unlike in rawReserve.
      const int64_t grown =
          effective == ArrImpl::kDouble ? 2 * int64_t(capacityBefore) : capacityBefore + capacityBefore / 2;
      FUZZ_CHECK(ArrImpl::capacity(a.first) == std::max(grown, needed));
    } else {
      FUZZ_CHECK(ArrImpl::capacity(a.first) == capacityBefore);
    }
  }
}

void rawRemove(FuzzedDataProvider& in, RawArray& a, Reports& reports) {
  const int32_t n = int32_t(a.model.size());
  int32_t pos, count;
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:  // arguments to refuse
      pos = in.ConsumeIntegralInRange<int32_t>(-3, n + 2);
      count = in.ConsumeIntegralInRange<int32_t>(-3, n + 3);
      break;
    case 1: {  // extreme counts
      static constexpr int32_t kExtremes[] = {INT32_MAX, INT32_MIN + 1, INT32_MIN};
      pos = in.ConsumeBool() ? -1 : in.ConsumeIntegralInRange<int32_t>(0, n);
      count = kExtremes[in.ConsumeIntegralInRange<int>(0, 2)];
      break;
    }
    case 2:
      pos = -1;
      count = in.ConsumeIntegralInRange<int32_t>(0, n);
      break;
    default:
      pos = in.ConsumeIntegralInRange<int32_t>(0, n);
      count = in.ConsumeIntegralInRange<int32_t>(0, n - pos);
      break;
  }
  // Position -1 removes from the end: n 5 and count 2 start at 3. The sum is 64-bit because n
  // minus INT32_MIN does not fit in 32 bits.
  const int64_t at = pos == -1 ? int64_t(n) - count : pos;
  // A count of zero is accepted at any position, even -3, whereas rawInsert expects a bad position
  // to be refused whatever the count. Comparing count with n - at avoids adding an extreme count
  // to the position.
  const bool valid = count == 0 || (count > 0 && at >= 0 && int64_t(count) <= n - at);
  const int32_t capacityBefore = ArrImpl::capacity(a.first);
  ArrImpl::remove(&a.first, nullptr, relocateInts, pos, count);
  FUZZ_CHECK(reports.taken() == (valid ? 0u : 1u));
  if (valid && count > 0) a.model.erase(a.model.begin() + at, a.model.begin() + at + count);
  FUZZ_CHECK(ArrImpl::capacity(a.first) == capacityBefore);
}

void rawReserve(FuzzedDataProvider& in, RawArray& a, Reports& reports) {
  const int32_t n = in.ConsumeIntegralInRange<int32_t>(-4, 80);
  const int32_t mode = someGrowthMode(in);
  const int32_t capacityBefore = ArrImpl::capacity(a.first);
  ArrImpl::reserve(&a.first, relocateInts, n, sizeof(int32_t), mode);
  const bool grows = n > capacityBefore;
  // The mode matters only when the block has to grow. A request at or below the current capacity,
  // negative ones included, must do nothing and report nothing, even with an unknown mode.
  FUZZ_CHECK(reports.taken() == (grows && !knownMode(mode) ? 1u : 0u));
  if (!grows) {
    FUZZ_CHECK(ArrImpl::capacity(a.first) == capacityBefore);
  } else if (mode == ArrImpl::kExact) {
    FUZZ_CHECK(ArrImpl::capacity(a.first) == n);
  } else {
    FUZZ_CHECK(ArrImpl::capacity(a.first) >= n);
  }
}

void rawScript(FuzzedDataProvider& in, Reports& reports) {
  RawArray arrays[2];
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    RawArray& a = arrays[in.ConsumeBool()];
    RawArray& other = &a == &arrays[0] ? arrays[1] : arrays[0];
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
      case 0:
      case 1:
        rawInsert(in, a, reports);
        break;
      case 2:
        rawRemove(in, a, reports);
        break;
      case 3:
        rawReserve(in, a, reports);
        break;
      case 4: {
        const bool self = in.ConsumeBool();
        const void* src = self ? a.first : other.first;
        void* result = ArrImpl::copy(&a.first, copyInts, nullptr, relocateInts, src);
        FUZZ_CHECK(result == a.first);
        if (!self) {
          a.model = other.model;
          // A copy from the other array must fit its size exactly, whatever capacity either had
          // before. A self-copy is not held to this, as it may keep spare capacity.
          FUZZ_CHECK(ArrImpl::capacity(a.first) == int32_t(a.model.size()));
        }
        FUZZ_CHECK(reports.taken() == 0);
        break;
      }
      default:
        ArrImpl::destroy(&a.first, nullptr);
        FUZZ_CHECK(a.first == nullptr);
        a.model.clear();
        break;
    }
    a.check();
    // The untouched array is checked as well, so an operation that wrote into the wrong block
    // shows at once.
    other.check();
  }
  // Blocks still held here would fail the allocation count at the end of LLVMFuzzerTestOneInput.
  for (RawArray& a : arrays) ArrImpl::destroy(&a.first, nullptr);
}

// Optional slots let emplace run the copy and move constructors over a slot that may already hold
// an array, whose elements must be destroyed first. Slot 1 starts without one and is filled on
// first use.
void arrScript(FuzzedDataProvider& in, Reports& reports) {
  std::optional<Arr<Text>> arrays[2];
  arrays[0].emplace();
  std::vector<std::string> models[2];
  auto check = [&](int i) {
    if (!arrays[i]) return;
    const Arr<Text>& a = *arrays[i];
    FUZZ_CHECK(a.size() == int32_t(models[i].size()));
    for (int32_t k = 0; k < a.size(); ++k) FUZZ_CHECK(a[k].str() == models[i][size_t(k)]);
    FUZZ_CHECK(a.end() - a.begin() == a.size());
  };
  for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) {
    const int i = in.ConsumeBool();
    if (!arrays[i]) {
      arrays[i].emplace();
      models[i].clear();
    }
    Arr<Text>& a = *arrays[i];
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
      case 0:
      case 1: {
        const std::string s = in.ConsumeRandomLengthString(24);
        // The temporary Text dies at the end of this statement, so the count below sees only the
        // array's own copy.
        a.appendOne(Text(s), in.ConsumeIntegralInRange<int32_t>(0, 2));
        models[i].push_back(s);
        break;
      }
      case 2:
        a.clear();
        models[i].clear();
        break;
      case 3:
        a.reserve(in.ConsumeIntegralInRange<int32_t>(0, 40), in.ConsumeIntegralInRange<int32_t>(0, 2));
        break;
      case 4:  // copy into the other slot
        arrays[1 - i].emplace(a);
        models[1 - i] = models[i];
        break;
      case 5:  // move into the other slot
        arrays[1 - i].emplace(std::move(a));
        models[1 - i] = std::move(models[i]);
        // A moved-from standard vector has no promised content, so the model is emptied
        // explicitly. The moved-from Arr must be empty and stays in use in later steps.
        models[i].clear();
        FUZZ_CHECK(a.size() == 0);
        break;
      default:
        if (arrays[1 - i]) {
          a.swap(*arrays[1 - i]);
          std::swap(models[0], models[1]);
        }
        break;
    }
    FUZZ_CHECK(reports.taken() == 0);
    check(0);
    check(1);
    int64_t elements = 0;
    for (const auto& m : models) elements += int64_t(m.size());
    FUZZ_CHECK(liveTexts == elements);
  }
}

void ownerScript(FuzzedDataProvider& in, Reports& reports) {
  OwnerArr<Node> a;
  // nullopt stands for an owner that holds no node. Such a slot counts towards the size but not
  // towards the live nodes.
  std::vector<std::optional<int>> model;
  for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
      case 0:
      case 1: {
        const int v = in.ConsumeIntegral<int>();
        a.appendOne(Owner<Node>(new Node(v)), in.ConsumeIntegralInRange<int32_t>(0, 2));
        model.push_back(v);
        break;
      }
      case 2:
        a.appendOne(Owner<Node>(), ArrImpl::kDouble);
        model.push_back(std::nullopt);
        break;
      case 3:
        a.clear();
        model.clear();
        break;
      default:
        a.reserve(in.ConsumeIntegralInRange<int32_t>(0, 40), in.ConsumeIntegralInRange<int32_t>(0, 2));
        break;
    }
    FUZZ_CHECK(reports.taken() == 0);
    FUZZ_CHECK(a.size() == int32_t(model.size()));
    int64_t owned = 0;
    for (int32_t k = 0; k < a.size(); ++k) {
      const std::optional<int>& m = model[size_t(k)];
      FUZZ_CHECK(bool(a[k]) == m.has_value());
      if (!m) continue;
      FUZZ_CHECK(a[k]->value == *m);
      ++owned;
    }
    FUZZ_CHECK(liveNodes == owned);
  }
}

template <class Lazy, class Std>
void checkSameSet(const Lazy& lazy, const Std& model) {
  FUZZ_CHECK(lazy.size() == model.size());
  auto it = lazy.begin();
  for (const auto& v : model) {
    // The end test comes first, so a container that runs out early fails the property instead of
    // being read past its end. For maps the comparison covers key and value together.
    FUZZ_CHECK(!(it == lazy.end()) && *it == v);
    ++it;
  }
  FUZZ_CHECK(it == lazy.end());
}

void setScript(FuzzedDataProvider& in) {
  std::optional<crs_impl::Set<int>> sets[2];
  sets[0].emplace();
  std::set<int> models[2];
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    const int i = in.ConsumeBool();
    if (!sets[i]) {
      sets[i].emplace();
      models[i].clear();
    }
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
      case 0:
        sets[1 - i].emplace(*sets[i]);
        models[1 - i] = models[i];
        break;
      case 1:
        // The moved-from set stays in its slot, so later steps require it to read as empty and to
        // accept inserts again.
        sets[1 - i].emplace(std::move(*sets[i]));
        models[1 - i] = std::move(models[i]);
        models[i].clear();
        break;
      default: {
        const int v = in.ConsumeIntegralInRange<int>(-20, 20);
        const auto [at, inserted] = sets[i]->insert(v);
        FUZZ_CHECK(inserted == models[i].insert(v).second);
        // Holds for a repeated value too: the iterator must then point at the element already
        // present.
        FUZZ_CHECK(*at == v);
        break;
      }
    }
    for (int k = 0; k < 2; ++k)
      if (sets[k]) checkSameSet(*sets[k], models[k]);
  }
}

void mapScript(FuzzedDataProvider& in) {
  crs::Map<int, int64_t> map;
  std::map<int, int64_t> model;
  // Checked before any insertion, when size and iteration have to work on a map that has never
  // held an entry.
  checkSameSet(map, model);
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    const int key = in.ConsumeIntegralInRange<int>(-20, 20);
    const int64_t add = in.ConsumeIntegralInRange<int64_t>(-1000, 1000);
    // A missing key starts from zero on both sides: adding 300 and then -100 to key 5 must give
    // 300 and then 200.
    FUZZ_CHECK((map[key] += add) == (model[key] += add));
    checkSameSet(map, model);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Baselines, because blocks or tree nodes may already be alive when this input starts. The inner
  // scope destroys the provider and the report capture before the counts are compared.
  const int64_t blocks = Allor::liveNativeAllocations();
  const int64_t treeNodes = TreeNodeAllocator::liveNodes();
  {
    FuzzedDataProvider in(data, size);
    Reports reports;
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
      case 0:
        rawScript(in, reports);
        break;
      case 1:
        arrScript(in, reports);
        break;
      case 2:
        ownerScript(in, reports);
        break;
      case 3:
        setScript(in);
        break;
      default:
        mapScript(in);
        break;
    }
    // Catches reports made after a script's last own check, such as by the final destroy calls.
    // For the set and map scripts it is the only check of reports.
    FUZZ_CHECK(reports.taken() == 0);
  }
  FUZZ_CHECK(liveTexts == 0 && liveNodes == 0);
  FUZZ_CHECK(Allor::liveNativeAllocations() == blocks);
  FUZZ_CHECK(TreeNodeAllocator::liveNodes() == treeNodes);
  return 0;
}
