// The conversion framework against the plain code it replaces, in one run: a list of 100 000
// id proxies to a native id array against reading the same ids into a reserved vector, for the
// runtime's own list (read from its storage) and for another list (read through its enumerator,
// two virtual calls and a handle copy per element), the latter also against the same enumerated
// read into a reserved vector; a native
// id array to a new list of id proxies against allocating as many id proxies; one double and one
// enumeration converted against a plain copy. Each benchmark is repeated; the run ends with the
// ratios of the medians.

#include "runtime/Conversion.h"

#include "Source/APIElementIdProxyTypeConverter.h"

#include <basekitapi/ElementIdProxy.h>
#include <clr/List.h>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
using Quandrel::Zarpo::Proxy::DB::ElementIdProxy;

// The type is int32_t because the list takes its capacity as one; the loops that build ids count
// in int64_t, the width of the id values.
constexpr int32_t kCount = 100000;

// Both ManagedToNative benchmarks pass this one descriptor by address, so building it is never
// part of a timed iteration.
const corebrix::ArgDescriptor kDescriptor("Quandrel::Zarpo::Proxy::DB::Bench::Member",
                                          "bench/conversion_bench.cpp", 1, "elementIds",
                                          ManagedProxyToNativeOption::NullNotAllowed);

// The ids run 1, 4, 7 and so on up to 99999 * 3 + 1 = 299998, the same sequence makeArr produces,
// so both directions convert equal data. The capacity is given up front, and each element is a
// proxy object of its own.
clr::Ref<clr::IList<ElementIdProxy>> makeList() {
  auto list = clr::gcnew<clr::List<ElementIdProxy>>(kCount);
  for (int64_t i = 0; i < kCount; ++i) list->Add(clr::gcnew<ElementIdProxy>(i * 3 + 1));
  return list;
}

void ListToArr(benchmark::State& state) {
  const auto list = makeList();
  for (auto _ : state) {
    // The array starts empty in each iteration, so whatever storage the conversion needs is
    // obtained and released inside the timing, as the vector's is in ListToVector.
    Arr<ElementId> ids;
    InternalAPITypeConverter::ManagedToNative(list, &ids, &kDescriptor);
    benchmark::DoNotOptimize(ids.begin());
  }
}

// An IList that is not the runtime's List, so the conversion reads it through its enumerator: it
// hands out the enumerator of the list it wraps, adding nothing of its own per element.
class EnumeratedList final : public clr::IList<ElementIdProxy> {
 public:
  explicit EnumeratedList(clr::Ref<clr::List<ElementIdProxy>> items) : m_items(std::move(items)) {}
  int32_t get_Count() const override { return m_items->get_Count(); }
  bool get_IsReadOnly() const override { return false; }
  void Add(const element_type& v) override { m_items->Add(v); }
  void Clear() override { m_items->Clear(); }
  bool Contains(const element_type& v) const override { return m_items->Contains(v); }
  bool Remove(const element_type& v) override { return m_items->Remove(v); }
  element_type get_Item(int32_t i) const override { return m_items->get_Item(i); }
  void set_Item(int32_t i, const element_type& v) override { m_items->set_Item(i, v); }
  int32_t IndexOf(const element_type& v) const override { return m_items->IndexOf(v); }
  void Insert(int32_t i, const element_type& v) override { m_items->Insert(i, v); }
  void RemoveAt(int32_t i) override { m_items->RemoveAt(i); }
  clr::Ref<clr::IEnumerator<ElementIdProxy>> GetEnumerator() const override {
    return m_items->GetEnumerator();
  }

 private:
  clr::Ref<clr::List<ElementIdProxy>> m_items;
};

void EnumeratedListToArr(benchmark::State& state) {
  const clr::Ref<clr::IList<ElementIdProxy>> list =
      clr::gcnew<EnumeratedList>(makeList().as<clr::List<ElementIdProxy>>());
  for (auto _ : state) {
    Arr<ElementId> ids;
    InternalAPITypeConverter::ManagedToNative(list, &ids, &kDescriptor);
    benchmark::DoNotOptimize(ids.begin());
  }
}

// The same enumerated list read by hand into a reserved vector: what reading the list element by
// element costs anyway, so that the ratio against it is the conversion's own.
void EnumeratedListToVector(benchmark::State& state) {
  const clr::Ref<clr::IList<ElementIdProxy>> list =
      clr::gcnew<EnumeratedList>(makeList().as<clr::List<ElementIdProxy>>());
  for (auto _ : state) {
    std::vector<int64_t> ids;
    ids.reserve(static_cast<size_t>(list->get_Count()));
    for (const clr::Ref<ElementIdProxy>& id : list) ids.push_back(ElementIdProxy::get_Value(id));
    benchmark::DoNotOptimize(ids.data());
  }
}

void ListToVector(benchmark::State& state) {
  const auto list = makeList();
  // The cast holds because makeList creates exactly this type. It gives the baseline direct access
  // to the element storage through data() and size(), and being outside the loop it is not timed.
  const auto& items = *list.as<clr::List<ElementIdProxy>>();
  for (auto _ : state) {
    std::vector<int64_t> ids;
    ids.reserve(static_cast<size_t>(items.get_Count()));
    const clr::Ref<ElementIdProxy>* p = items.data();
    for (size_t i = 0, n = items.size(); i < n; ++i) ids.push_back(ElementIdProxy::get_Value(p[i]));
    benchmark::DoNotOptimize(ids.data());
  }
}

Arr<ElementId> makeArr() {
  Arr<ElementId> ids;
  // Room for all the ids is reserved first, so the kExact appends below do not have to enlarge the
  // array one element at a time.
  ids.reserve(kCount, ArrImpl::kExact);
  for (int64_t i = 0; i < kCount; ++i) ids.appendOne(ElementId(i * 3 + 1), ArrImpl::kExact);
  return ids;
}

void ArrToList(benchmark::State& state) {
  const Arr<ElementId> ids = makeArr();
  for (auto _ : state) {
    // Each iteration begins with a null reference that the conversion fills in. The list and its
    // proxies are let go at the end of the iteration, inside the timing.
    clr::Ref<clr::IList<ElementIdProxy>> list;
    InternalAPITypeConverter::NativeToManaged(ids, list);
    benchmark::DoNotOptimize(list.get());
  }
}

void AllocateProxies(benchmark::State& state) {
  const Arr<ElementId> ids = makeArr();
  for (auto _ : state) {
    // Holding the references until the iteration ends makes this baseline pay for dropping the
    // proxies too, as ArrToList does, but without a managed list.
    std::vector<clr::Ref<ElementIdProxy>> proxies;
    proxies.reserve(kCount);
    for (const ElementId& id : ids) proxies.push_back(clr::gcnew<ElementIdProxy>(id));
    benchmark::DoNotOptimize(proxies.data());
  }
}

// The two enumerations share their underlying type and their order, so Dark is 1 in both. The cast
// in EnumCopy relies on that when it carries the number across.
enum class ShadeProxy : int32_t { Light, Dark };
struct Shade {
  enum Enum : int32_t { Light, Dark };
};

void DoubleConvert(benchmark::State& state) {
  double in = 2.5, out = 0;
  for (auto _ : state) {
    // Handing over the variable itself makes the compiler assume it may have changed, so 2.5
    // cannot be folded into the conversion or the loop emptied.
    benchmark::DoNotOptimize(in);
    InternalAPITypeConverter::ManagedToNative(in, &out, &kDescriptor);
    benchmark::DoNotOptimize(out);
  }
}
void DoubleCopy(benchmark::State& state) {
  double in = 2.5, out = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    out = in;
    benchmark::DoNotOptimize(out);
  }
}
void EnumConvert(benchmark::State& state) {
  Shade::Enum in = Shade::Dark;
  ShadeProxy out = ShadeProxy::Light;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    InternalAPITypeConverter::NativeToManaged(in, out);
    benchmark::DoNotOptimize(out);
  }
}
void EnumCopy(benchmark::State& state) {
  Shade::Enum in = Shade::Dark;
  ShadeProxy out = ShadeProxy::Light;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    out = static_cast<ShadeProxy>(static_cast<int32_t>(in));
    benchmark::DoNotOptimize(out);
  }
}

BENCHMARK(ListToArr)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnumeratedListToArr)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnumeratedListToVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListToVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArrToList)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllocateProxies)->Unit(benchmark::kMicrosecond);
BENCHMARK(DoubleConvert);
BENCHMARK(DoubleCopy);
BENCHMARK(EnumConvert);
BENCHMARK(EnumCopy);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    r.printRatio("IList<ElementIdProxy> to Arr<ElementId> vs reserved vector", "ListToArr", "ListToVector",
                 3);
    r.printRatio("IList<ElementIdProxy> read through its enumerator to Arr<ElementId> vs reserved vector",
                 "EnumeratedListToArr", "ListToVector");
    r.printRatio(
        "IList<ElementIdProxy> read through its enumerator to Arr<ElementId> vs the same read into a "
        "reserved vector",
        "EnumeratedListToArr", "EnumeratedListToVector", 3);
    r.printRatio("Arr<ElementId> to a list of id proxies vs allocating the proxies", "ArrToList",
                 "AllocateProxies");
    r.printRatio("double converted vs copied", "DoubleConvert", "DoubleCopy");
    r.printRatio("enumeration converted vs copied", "EnumConvert", "EnumCopy");
  });
}
