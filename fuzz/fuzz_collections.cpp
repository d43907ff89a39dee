// Collection conversion of generated lists: entries drawn from a small pool (so duplicates are
// common), nulls among them, lengths up to a bound, under either null rule. Each form keeps the
// length and order (an array of ids, of strings, of borrowed curve pointers, borrowed owning slots,
// and back to new lists), a set keeps the distinct ids in ascending order, a null element is the
// leaf's refusal with the prefix before it converted, and ownership moves exactly: an owner array
// empties its slots into owning proxies, a read-only one lends them, and at the end of every input
// no curve is left alive and none was freed twice (ASan).

#include <basekit/AString.h>
#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <clr/String.h>
#include <crs/Set.h>
#include <foundation/ExceptionProxy.h>
#include <geomkit/Geometry.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/CurveProxy.h>

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"

#include <Arr.h>
#include <Owner.h>
#include <OwnerArr.h>
#include <OwnerArrRef.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Check.h"

namespace {

using clr::ICollection;
using clr::IList;
using clr::Ref;
using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
using Quandrel::Zarpo::Proxy::DB::CurveLoopProxy;
using Quandrel::Zarpo::Proxy::DB::CurveProxy;
using Quandrel::Zarpo::Proxy::DB::ElementIdProxy;

constexpr int kMaxLength = 48;
constexpr int kPool = 8;
constexpr int64_t kNullId = -1;  // what a null id reads as under the allowing rule

ArgDescriptor descriptorFor(bool allowNull) {
  return ArgDescriptor(
      "Quandrel::Zarpo::Proxy::DB::FuzzProxy::Member", "gensrc/fuzz/Unit.cpp", 7, "items",
      allowNull ? ManagedProxyToNativeOption::NullAllowed : ManagedProxyToNativeOption::NullNotAllowed);
}

// The generated list: each entry a pool index, or nothing for a null.
std::vector<std::optional<int>> script(FuzzedDataProvider& in) {
  std::vector<std::optional<int>> entries(in.ConsumeIntegralInRange<size_t>(0, kMaxLength));
  const int nullOdds = in.ConsumeIntegralInRange<int>(0, 4);  // 0: no nulls at all
  for (auto& e : entries) {
    if (nullOdds > 0 && in.ConsumeIntegralInRange<int>(0, 7) < nullOdds) continue;
    e = in.ConsumeIntegralInRange<int>(0, kPool - 1);
  }
  return entries;
}

size_t firstNull(const std::vector<std::optional<int>>& entries) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i]) return i;
  return entries.size();
}

// Runs f; whether the leaf refused a null element, naming the collection's argument.
template <class F>
bool refused(F&& f) {
  try {
    f();
  } catch (const ArgumentNullExceptionProxy& e) {
    FUZZ_CHECK(e.get_ArgName() && e.get_ArgName()->ToUtf8() == "items");
    return true;
  }
  return false;
}

void checkIds(const std::vector<std::optional<int>>& entries, const std::vector<int64_t>& pool, bool allow) {
  const ArgDescriptor d = descriptorFor(allow);
  auto list = clr::gcnew<clr::List<ElementIdProxy>>();
  std::vector<int64_t> expected;
  for (const auto& e : entries) {
    list->Add(e ? clr::gcnew<ElementIdProxy>(pool[size_t(*e)]) : nullptr);
    expected.push_back(e ? pool[size_t(*e)] : kNullId);
  }
  const size_t n = entries.size();
  const size_t converted = allow ? n : firstNull(entries);
  const bool rejects = converted < n;

  Arr<ElementId> arr;
  FUZZ_CHECK(refused([&] {
               InternalAPITypeConverter::ManagedToNative(Ref<IList<ElementIdProxy>>(list), &arr, &d);
             }) == rejects);
  FUZZ_CHECK(size_t(arr.size()) == converted);
  for (size_t i = 0; i < converted; ++i) FUZZ_CHECK(arr[int32_t(i)].asInt64() == expected[i]);
  // Sized once, from the list's count.
  if (n > 0) FUZZ_CHECK(ArrImpl::capacity(arr.begin()) == int32_t(n));

  crs_impl::Set<ElementId> set;
  FUZZ_CHECK(refused([&] {
               InternalAPITypeConverter::ManagedToNative(Ref<ICollection<ElementIdProxy>>(list), &set, &d);
             }) == rejects);
  const std::set<int64_t> distinct(expected.begin(), expected.begin() + ptrdiff_t(converted));
  std::vector<int64_t> seen;
  for (auto it = set.begin(); it != set.end(); ++it) seen.push_back((*it).asInt64());
  FUZZ_CHECK(seen == std::vector<int64_t>(distinct.begin(), distinct.end()));

  // Back: a new list of the array's count, in its order, the array unchanged.
  Ref<IList<ElementIdProxy>> back;
  InternalAPITypeConverter::NativeToManaged(arr, back);
  FUZZ_CHECK(back && size_t(back->get_Count()) == converted);
  for (size_t i = 0; i < converted; ++i)
    FUZZ_CHECK(ElementIdProxy::get_Value(back->get_Item(int32_t(i))) == expected[i]);
  FUZZ_CHECK(size_t(arr.size()) == converted);

  Ref<ICollection<ElementIdProxy>> ascending;
  InternalAPITypeConverter::NativeToManaged(set, ascending);
  std::vector<int64_t> again;
  for (const auto& id : ascending) again.push_back(ElementIdProxy::get_Value(id));
  FUZZ_CHECK(again == seen);
}

void checkStrings(const std::vector<std::optional<int>>& entries, const std::vector<std::string>& pool,
                  bool allow) {
  const ArgDescriptor d = descriptorFor(allow);
  auto list = clr::gcnew<clr::List<clr::String>>();
  for (const auto& e : entries) list->Add(e ? clr::String::FromUtf8(pool[size_t(*e)]) : nullptr);
  Arr<AString> arr;
  const bool rejects =
      refused([&] { InternalAPITypeConverter::ManagedToNative(Ref<IList<clr::String>>(list), &arr, &d); });
  // A null string is the empty string under the allowing rule; the leaf refuses it otherwise.
  const size_t converted = allow ? entries.size() : firstNull(entries);
  FUZZ_CHECK(rejects == (converted < entries.size()));
  FUZZ_CHECK(size_t(arr.size()) == converted);
  for (size_t i = 0; i < converted; ++i) {
    const std::u16string expected(entries[i] ? clr::String::FromUtf8(pool[size_t(*entries[i])])->view()
                                             : u"");
    FUZZ_CHECK(clr::String::FromWide(arr[int32_t(i)].astr())->view() == expected);
  }
  Ref<IList<clr::String>> back;
  InternalAPITypeConverter::NativeToManaged(arr, back);
  FUZZ_CHECK(back && size_t(back->get_Count()) == converted);
  for (size_t i = 0; i < converted; ++i)
    FUZZ_CHECK(back->get_Item(int32_t(i))->view() == clr::String::FromWide(arr[int32_t(i)].astr())->view());
}

// Curves lent both ways, and handed over through owner arrays.
void checkCurves(const std::vector<std::optional<int>>& entries, bool allow, bool readOnly) {
  const int32_t liveBefore = GNode::liveCount();
  {
    std::vector<std::unique_ptr<GCurve>> pool;
    for (int i = 0; i < kPool; ++i)
      pool.push_back(i % 2 ? std::unique_ptr<GCurve>(new GArc()) : std::make_unique<GLine>());
    const ArgDescriptor d = descriptorFor(allow);

    // Proxies over the pool to borrowed pointers, and back to borrowing proxies.
    auto proxies = clr::gcnew<clr::List<CurveProxy>>();
    for (const auto& e : entries)
      proxies->Add(e ? clr::gcnew<CurveProxy>(pool[size_t(*e)].get(), false) : nullptr);
    Arr<GCurve*> pointers;
    const size_t converted = allow ? entries.size() : firstNull(entries);
    FUZZ_CHECK(refused([&] {
                 InternalAPITypeConverter::ManagedToNative(Ref<IList<CurveProxy>>(proxies), &pointers, &d);
               }) == (converted < entries.size()));
    FUZZ_CHECK(size_t(pointers.size()) == converted);
    for (size_t i = 0; i < converted; ++i)
      FUZZ_CHECK(pointers[int32_t(i)] == (entries[i] ? pool[size_t(*entries[i])].get() : nullptr));
    Ref<IList<CurveProxy>> lent;
    InternalAPITypeConverter::NativeToManaged(pointers, lent);
    FUZZ_CHECK(size_t(lent->get_Count()) == converted);
    for (size_t i = 0; i < converted; ++i) {
      const Ref<CurveProxy> p = lent->get_Item(int32_t(i));
      FUZZ_CHECK(entries[i] ? p && p->getNativeObjectAsGCurve() == pool[size_t(*entries[i])].get() : !p);
    }

    // Curve loops to borrowed slots: the same objects, duplicates included, never deleted.
    std::vector<std::unique_ptr<CurveLoop>> loops;
    for (int i = 0; i < kPool; ++i) loops.push_back(std::make_unique<CurveLoop>());
    auto loopProxies = clr::gcnew<clr::List<CurveLoopProxy>>();
    for (const auto& e : entries)
      loopProxies->Add(e ? clr::gcnew<CurveLoopProxy>(loops[size_t(*e)].get(), false) : nullptr);
    {
      OwnerArrRef<CurveLoop> slots;
      FUZZ_CHECK(refused([&] {
                   InternalAPITypeConverter::ManagedToNative(Ref<IList<CurveLoopProxy>>(loopProxies), &slots,
                                                             &d);
                 }) == (converted < entries.size()));
      const OwnerArr<CurveLoop>& seen = slots.getRef();
      FUZZ_CHECK(size_t(seen.size()) == converted);
      for (size_t i = 0; i < converted; ++i)
        FUZZ_CHECK(seen[int32_t(i)].get() == (entries[i] ? loops[size_t(*entries[i])].get() : nullptr));
    }

    // An owner array of fresh curves (one per non-null entry) to proxies.
    OwnerArr<GCurve> owners;
    std::vector<GCurve*> made;
    for (const auto& e : entries) {
      GCurve* c = e ? (*e % 2 ? static_cast<GCurve*>(new GArc()) : new GLine()) : nullptr;
      made.push_back(c);
      owners.appendOne(Owner<GCurve>(c), ArrImpl::kExact);
    }
    Ref<IList<CurveProxy>> list;
    if (readOnly) {
      const OwnerArr<GCurve>& view = owners;
      InternalAPITypeConverter::NativeToManaged(view, list);
    } else {
      InternalAPITypeConverter::NativeToManaged(owners, list);
    }
    FUZZ_CHECK(list && list->get_Count() == owners.size());
    for (int32_t i = 0; i < owners.size(); ++i) {
      const Ref<CurveProxy> p = list->get_Item(i);
      FUZZ_CHECK(made[size_t(i)] ? p && p->getNativeObjectAsGCurve() == made[size_t(i)] : !p);
      // Handed over: the slot is empty; lent: the slot keeps its object.
      FUZZ_CHECK(owners[i].get() == (readOnly ? made[size_t(i)] : nullptr));
    }
  }
  // The owning proxies free their curves on the finalizer thread.
  clr::GC::WaitForPendingFinalizers();
  FUZZ_CHECK(GNode::liveCount() == liveBefore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool allow = in.ConsumeBool();
  const bool readOnly = in.ConsumeBool();
  std::vector<int64_t> ids;
  std::vector<std::string> texts;
  for (int i = 0; i < kPool; ++i) {
    ids.push_back(in.ConsumeIntegral<int64_t>());
    // A managed string goes native up to its first NUL; the texts hold none.
    std::string text = in.ConsumeRandomLengthString(12);
    std::erase(text, '\0');
    texts.push_back(std::move(text));
  }
  const std::vector<std::optional<int>> entries = script(in);
  checkIds(entries, ids, allow);
  checkStrings(entries, texts, allow);
  checkCurves(entries, allow, readOnly);
  return 0;
}
