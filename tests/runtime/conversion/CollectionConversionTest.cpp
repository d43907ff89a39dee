// Collections: managed lists and sets to native arrays, borrowed owning arrays and lazy sets,
// and back; sizing, the collection's null rule, null elements, ownership of the elements.

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"

#include "TestLeaves.h"

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/HashSet.h>
#include <clr/List.h>
#include <geomkit/Geometry.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "support/ThrowSites.h"

namespace {

using namespace convtest;
using namespace Quandrel::Zarpo::Proxy::DB;
using clr::ICollection;
using clr::IList;
using clr::ISet;
using clr::Ref;

// An IList that is not the runtime's List: conversions must go through its enumerator, and
// dispose it once.
template <class E>
class EnumeratedList final : public IList<E> {
 public:
  using element_type = clr::element_t<E>;
  explicit EnumeratedList(Ref<clr::List<E>> items) : m_items(std::move(items)) {}
  // Apart from the read-only flag, which is a constant, the members up to RemoveAt forward to the
  // wrapped List, so the two kinds of list hold the same contents and differ only in how a
  // conversion can walk them.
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
  // The method is const, hence the mutable counters. The inner enumerator is wrapped so that its
  // disposal can be reported back to this list.
  Ref<clr::IEnumerator<E>> GetEnumerator() const override {
    ++enumerators;
    return clr::gcnew<Counted>(m_items->GetEnumerator(), this);
  }
  mutable int32_t enumerators = 0;
  mutable int32_t disposals = 0;

 private:
  class Counted final : public clr::IEnumerator<E> {
   public:
    Counted(Ref<clr::IEnumerator<E>> inner, const EnumeratedList* owner)
        : m_inner(std::move(inner)), m_owner(owner) {}
    bool MoveNext() override { return m_inner->MoveNext(); }
    const element_type& get_Current() const override { return m_inner->get_Current(); }
    // Only counts the call and does not pass it on to the inner enumerator. A conversion that
    // disposes twice therefore shows up as 2.
    void Dispose() override { ++m_owner->disposals; }

   private:
    Ref<clr::IEnumerator<E>> m_inner;
    // A plain pointer that keeps nothing alive: the list has to outlive its enumerators. In the
    // tests below the check stored by wrap holds such a reference.
    const EnumeratedList* m_owner;
  };
  Ref<clr::List<E>> m_items;
};

template <class E>
Ref<clr::List<E>> listOf(std::initializer_list<clr::element_t<E>> items) {
  Ref<clr::List<E>> list = clr::gcnew<clr::List<E>>();
  for (const auto& item : items) list->Add(item);
  return list;
}

Ref<ElementIdProxy> idp(int64_t v) {
  return clr::gcnew<ElementIdProxy>(v);
}

// Copies into a vector so that a whole array can be compared, order and length included, in one
// expectation.
template <class T>
std::vector<T> contents(const Arr<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}
// Gives plain integers, so expectations can be written as numbers; a default id reads as -1.
std::vector<int64_t> ids(const Arr<ElementId>& a) {
  std::vector<int64_t> out;
  for (const ElementId& id : a) out.push_back(id.asInt64());
  return out;
}

// Whether the list is the runtime's List (its storage is read directly) or another IList
// (enumerated): both must give the same result.
class ThroughEitherList : public ::testing::TestWithParam<bool> {
 protected:
  // Returns the List itself for the parameter false, and an EnumeratedList around it for true. In
  // the second case it also queues a check that expects exactly one enumeration, so a test must
  // convert each wrapped list once: not twice, and not zero times.
  template <class E>
  Ref<IList<E>> wrap(Ref<clr::List<E>> list) {
    if (!GetParam()) return list;
    auto e = clr::gcnew<EnumeratedList<E>>(list);
    // The lambda captures the reference by value, which keeps the wrapper and its counters alive
    // until TearDown, even when the test passed it on as a temporary.
    m_checks.push_back([e] {
      EXPECT_EQ(e->enumerators, 1) << "enumerated once";
      EXPECT_EQ(e->disposals, 1) << "its enumerator disposed";
    });
    return e;
  }
  // The checks run here rather than in the test body so that they also apply when a fatal
  // assertion has ended the body early.
  void TearDown() override {
    for (const auto& check : m_checks) check();
  }
  // Stored as plain callables because one test may wrap lists of several element types.
  std::vector<std::function<void()>> m_checks;
};

// The repeated 5 shows that an array keeps order and duplicates, unlike the set further down. The
// two UTF-8 bytes c3 a9 must arrive as the single wide character 00e9.
TEST_P(ThroughEitherList, IdsStringsAndNumbersToArraysSizedOnce) {
  const ArgDescriptor d = descriptor(kReject);
  Arr<ElementId> idArr;
  InternalAPITypeConverter::ManagedToNative(
      wrap<ElementIdProxy>(listOf<ElementIdProxy>({idp(5), idp(3), idp(5)})), &idArr, &d);
  EXPECT_EQ(ids(idArr), (std::vector<int64_t>{5, 3, 5}));
  // An array that grew step by step could end with spare room; a capacity equal to the three
  // elements means the count was read first and the storage reserved to fit.
  EXPECT_EQ(ArrImpl::capacity(idArr.begin()), 3) << "reserved once, exactly";

  Arr<AString> strArr;
  InternalAPITypeConverter::ManagedToNative(
      wrap<clr::String>(listOf<clr::String>({clr::str("a"), clr::str(""), clr::str("\xc3\xa9")})), &strArr,
      &d);
  ASSERT_EQ(strArr.size(), 3);
  EXPECT_EQ(std::wstring(strArr[0].astr()), L"a");
  EXPECT_EQ(std::wstring(strArr[1].astr()), L"");
  EXPECT_EQ(std::wstring(strArr[2].astr()), L"\u00e9");

  Arr<double> numbers;
  InternalAPITypeConverter::ManagedToNative(wrap<double>(listOf<double>({1.5, -0.0, 1e300})), &numbers, &d);
  EXPECT_EQ(contents(numbers), (std::vector<double>{1.5, -0.0, 1e300}));
  EXPECT_EQ(ArrImpl::capacity(numbers.begin()), 3);
}

// A null element under option 1 keeps its place: the default id, the empty string, a null pointer.
TEST_P(ThroughEitherList, NullElementsUnderOption1KeepTheirPlace) {
  const ArgDescriptor d = descriptor(kAllow);
  Arr<ElementId> idArr;
  InternalAPITypeConverter::ManagedToNative(
      wrap<ElementIdProxy>(listOf<ElementIdProxy>({idp(1), nullptr, idp(2)})), &idArr, &d);
  // The null in the middle becomes -1, the default id, so the element after it stays at index 2
  // rather than sliding down to 1.
  EXPECT_EQ(ids(idArr), (std::vector<int64_t>{1, -1, 2}));

  // These curves live on the stack, so their proxies are made with false, not owning; an owning
  // proxy would delete them when finalized.
  GLine a(XYZ(0, 0, 0), XYZ(1, 0, 0));
  GLine b(XYZ(1, 0, 0), XYZ(1, 1, 0));
  Arr<GCurve*> curves;
  InternalAPITypeConverter::ManagedToNative(
      wrap<CurveProxy>(listOf<CurveProxy>(
          {clr::gcnew<CurveProxy>(&a, false), nullptr, clr::gcnew<CurveProxy>(&b, false)})),
      &curves, &d);
  EXPECT_EQ(contents(curves), (std::vector<GCurve*>{&a, nullptr, &b}));
}

// Under option 0 the element's own leaf rejects it, naming the list's argument; what was
// converted before stays in the array.
TEST_P(ThroughEitherList, NullElementUnderOption0IsTheLeafsRejection) {
  const ArgDescriptor d = descriptor(kReject, "elemIds");
  Arr<ElementId> idArr;
  auto list = wrap<ElementIdProxy>(listOf<ElementIdProxy>({idp(1), idp(4), nullptr, idp(2)}));
  // Only the conversion runs inside the lambda, so a failure while building the list could not
  // pass for the expected one. For the enumerated form, TearDown still demands one disposal,
  // although the conversion left by an exception.
  const Rejection r = rejection([&] { InternalAPITypeConverter::ManagedToNative(list, &idArr, &d); });
  EXPECT_EQ(r.argName, "elemIds");
  EXPECT_EQ(r.function, "APIElementIdProxyTypeConverter::ManagedToNative");
  // The null is at index 2, so 1 and 4 are already in the array and the final 2 is never reached.
  EXPECT_EQ(ids(idArr), (std::vector<int64_t>{1, 4}));

  GLine a;
  // An array of pointers to const is a separate element type and must give the same outcome: the
  // leaf's rejection, with the one curve before the null kept.
  Arr<const GCurve*> curves;
  auto curveList = wrap<CurveProxy>(listOf<CurveProxy>({clr::gcnew<CurveProxy>(&a, false), nullptr}));
  EXPECT_EQ(rejection([&] { InternalAPITypeConverter::ManagedToNative(curveList, &curves, &d); }).function,
            "APIGCurveProxyTypeConverter::ManagedToNative");
  EXPECT_EQ(contents(curves), (std::vector<const GCurve*>{&a}));
}

// The ids 9, 2, 9 collapse to two entries, and walking the set gives them in ascending order, 2
// then 9, whatever the order of the list.
TEST_P(ThroughEitherList, SameIdTwiceGivesASetWithOneEntry) {
  const ArgDescriptor d = descriptor(kReject);
  crs_impl::Set<ElementId> set;
  Ref<IList<ElementIdProxy>> list = wrap<ElementIdProxy>(listOf<ElementIdProxy>({idp(9), idp(2), idp(9)}));
  // The reference is turned into an ICollection explicitly, so that the form taking a collection
  // is the one under test.
  InternalAPITypeConverter::ManagedToNative(Ref<ICollection<ElementIdProxy>>(list), &set, &d);
  std::vector<int64_t> seen;
  for (auto it = set.begin(); it != set.end(); ++it) seen.push_back((*it).asInt64());
  EXPECT_EQ(seen, (std::vector<int64_t>{2, 9}));
}

// Borrowed slots: the native member sees the proxies' objects, and nothing is ever deleted.
TEST_P(ThroughEitherList, BorrowedSlotsNeverDelete) {
  auto loopA = std::make_unique<CurveLoop>();
  auto loopB = std::make_unique<CurveLoop>();
  // One curve in the first loop gives the check after the inner scope something to read: a size of
  // 1 shows that the loop is still intact.
  loopA->append(std::make_unique<GLine>());
  Ref<CurveLoopProxy> a = clr::gcnew<CurveLoopProxy>(loopA.get(), false);
  Ref<CurveLoopProxy> b = clr::gcnew<CurveLoopProxy>(loopB.get(), false);
  const ArgDescriptor allow = descriptor(kAllow, "curveLoops");
  {
    // The inner scope matters: the slots are destroyed at its end, which is the moment an owning
    // array would delete the loops. The checks that follow it look at what survived.
    OwnerArrRef<CurveLoop> slots;
    InternalAPITypeConverter::ManagedToNative(
        wrap<CurveLoopProxy>(listOf<CurveLoopProxy>({a, nullptr, b, a})), &slots, &allow);
    // The native side sees an ordinary owner array, though its slots only borrow. The null proxy
    // keeps its place as an empty slot, so four elements give four slots.
    const OwnerArr<CurveLoop>& seen = slots.getRef();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(ArrImpl::capacity(seen.begin()), 4);
    EXPECT_EQ(seen[0].get(), loopA.get());
    EXPECT_EQ(seen[1].get(), nullptr);
    EXPECT_EQ(seen[2].get(), loopB.get());
    EXPECT_EQ(seen[3].get(), loopA.get()) << "the same object twice, still never deleted";
  }
  // Still alive and still the proxies' (ASan reports a delete of these unique_ptr objects).
  EXPECT_EQ(a->getNativeObjectAsCurveLoop()->size(), 1);
  EXPECT_EQ(b->getNativeObjectAsCurveLoop(), loopB.get());
}

// Each test above runs twice, once per parameter value, and the generator turns the value into a
// readable suffix.
INSTANTIATE_TEST_SUITE_P(Lists, ThroughEitherList, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Enumerated" : "RuntimeList"; });

// The collection's own null rule: one throw site per form, in the collection header.
TEST(CollectionNullRule, EachFormRejectsAtItsOwnSiteAndOtherwiseStaysEmpty) {
  // Three ways to treat a null collection: rejecting, allowing, and a value that is neither of the
  // two named options. The loop below expects the last to be rejected just as the first is.
  const ArgDescriptor reject = descriptor(kReject, "elementIds");
  const ArgDescriptor allow = descriptor(kAllow, "elementIds");
  const ArgDescriptor other = descriptor(static_cast<ManagedProxyToNativeOption>(7), "elementIds");
  // Declared outside the loop so that it gathers the throw lines of both descriptors.
  std::set<int32_t> lines;
  for (const ArgDescriptor* d : {&reject, &other}) {
    std::vector<Rejection> rs;
    Arr<ElementId> arr;
    OwnerArrRef<CurveLoop> slots;
    crs_impl::Set<ElementId> fromSet, fromCollection;
    // A default-constructed reference is null, and its static type alone selects the form being
    // called. The four calls differ in the interface or in the native container they fill.
    rs.push_back(
        rejection([&] { InternalAPITypeConverter::ManagedToNative(Ref<IList<ElementIdProxy>>(), &arr, d); }));
    rs.push_back(rejection(
        [&] { InternalAPITypeConverter::ManagedToNative(Ref<IList<CurveLoopProxy>>(), &slots, d); }));
    rs.push_back(rejection(
        [&] { InternalAPITypeConverter::ManagedToNative(Ref<ISet<ElementIdProxy>>(), &fromSet, d); }));
    rs.push_back(rejection([&] {
      InternalAPITypeConverter::ManagedToNative(Ref<ICollection<ElementIdProxy>>(), &fromCollection, d);
    }));
    for (const Rejection& r : rs) {
      EXPECT_EQ(r.function, "InternalAPITypeConverter::ManagedToNative");
      // Named after the foundation's unit of the class, at each form's own throw.
      EXPECT_EQ(r.file, "runtime/include/runtime/InternalAPITypeConverter.h");
      // Looks up the source text at the reported place, so the recorded line must be that of the
      // throw statement itself and not of a helper or a caller.
      EXPECT_NE(throwsites::sourceLine(r.file, r.line).find("throw corebrix::nullRejected("),
                std::string::npos)
          << r.file << ":" << r.line;
      EXPECT_EQ(r.argName, "elementIds");
      EXPECT_EQ(r.message, d->materialize()->ToString()->ToUtf8());
      lines.insert(r.line);
    }
    EXPECT_EQ(arr.size(), 0);
    EXPECT_EQ(slots.getRef().size(), 0);
    // A rejected conversion must not have begun to build the set, which is stricter than finding
    // it empty.
    EXPECT_FALSE(fromSet._initialized());
    EXPECT_FALSE(fromCollection._initialized());
  }
  // Two descriptors and four forms make eight rejections but only four distinct lines, so both
  // rejecting options leave each form through the same throw.
  EXPECT_EQ(lines.size(), 4u) << "four forms, four throw sites";

  // A missing descriptor counts as permission for null. The cast gives both items of the braced
  // list one type, without which the loop would not compile.
  for (const ArgDescriptor* d : {&allow, static_cast<const ArgDescriptor*>(nullptr)}) {
    Arr<ElementId> arr;
    OwnerArrRef<CurveLoop> slots;
    crs_impl::Set<ElementId> set;
    InternalAPITypeConverter::ManagedToNative(Ref<IList<ElementIdProxy>>(), &arr, d);
    InternalAPITypeConverter::ManagedToNative(Ref<IList<CurveLoopProxy>>(), &slots, d);
    InternalAPITypeConverter::ManagedToNative(Ref<ISet<ElementIdProxy>>(), &set, d);
    EXPECT_EQ(arr.begin(), nullptr) << "no storage made";
    EXPECT_EQ(slots.getRef().begin(), nullptr);
    EXPECT_FALSE(set._initialized());
  }

  // Empty is not null: no exception, an empty container, and a set without a tree.
  Arr<ElementId> arr;
  crs_impl::Set<ElementId> set;
  InternalAPITypeConverter::ManagedToNative(
      Ref<IList<ElementIdProxy>>(clr::gcnew<clr::List<ElementIdProxy>>()), &arr, &reject);
  // The rejecting descriptor is used on purpose: it would throw if an empty collection were
  // mistaken for null.
  InternalAPITypeConverter::ManagedToNative(
      Ref<ISet<ElementIdProxy>>(clr::gcnew<clr::HashSet<ElementIdProxy>>()), &set, &reject);
  EXPECT_EQ(arr.size(), 0);
  EXPECT_FALSE(set._initialized());
}

TEST(NativeToManagedCollections, ArraysToListsOfTheArraysCount) {
  Arr<ElementId> none;
  Ref<IList<ElementIdProxy>> list;
  InternalAPITypeConverter::NativeToManaged(none, list);
  ASSERT_TRUE(list) << "empty, not null";
  EXPECT_EQ(list->get_Count(), 0);
  // Casting back to the concrete List exposes its capacity, which the interface does not offer; 0
  // means that nothing was reserved for an empty array.
  EXPECT_EQ(list.as<clr::List<ElementIdProxy>>()->get_Capacity(), 0);

  Arr<ElementId> idArr;
  for (int64_t v : {7, -1, 3}) idArr.appendOne(ElementId(v), ArrImpl::kExact);
  // The same variable still refers to the empty list from before, and afterwards has to give the
  // three new elements.
  InternalAPITypeConverter::NativeToManaged(idArr, list);
  ASSERT_EQ(list->get_Count(), 3);
  EXPECT_EQ(list.as<clr::List<ElementIdProxy>>()->get_Capacity(), 3);
  EXPECT_EQ(ElementIdProxy::get_Value(list->get_Item(0)), 7);
  EXPECT_EQ(ElementIdProxy::get_Value(list->get_Item(1)), -1);
  EXPECT_EQ(ElementIdProxy::get_Value(list->get_Item(2)), 3);
  EXPECT_EQ(idArr.size(), 3) << "the array is left as it was";

  Arr<AString> strArr;
  strArr.appendOne(AString(L"x\u00e9"), ArrImpl::kExact);
  strArr.appendOne(AString(L""), ArrImpl::kExact);
  Ref<IList<clr::String>> strings;
  InternalAPITypeConverter::NativeToManaged(strArr, strings);
  ASSERT_EQ(strings->get_Count(), 2);
  EXPECT_EQ(strings->get_Item(0)->ToUtf8(), "x\xc3\xa9");
  // An empty native string becomes a real string without characters, not a null reference; the
  // check comes before the call that would dereference it.
  EXPECT_TRUE(strings->get_Item(1));
  EXPECT_EQ(strings->get_Item(1)->ToUtf8(), "");

  Arr<double> numbers;
  numbers.appendOne(2.25, ArrImpl::kExact);
  Ref<IList<double>> doubles;
  InternalAPITypeConverter::NativeToManaged(numbers, doubles);
  EXPECT_EQ(doubles->get_Item(0), 2.25);

  // Enumerations: the integers unchanged, also those the managed enumeration does not name.
  Arr<Shade::Enum> shades;
  // Values 42 and -3 must come through as they are, so the conversion may neither reject nor clamp
  // a number it has no name for.
  for (int32_t v : {1, 42, -3}) shades.appendOne(static_cast<Shade::Enum>(v), ArrImpl::kExact);
  Ref<IList<ShadeProxy>> managedShades;
  InternalAPITypeConverter::NativeToManaged(shades, managedShades);
  ASSERT_EQ(managedShades->get_Count(), 3);
  EXPECT_EQ(static_cast<int32_t>(managedShades->get_Item(1)), 42);
  EXPECT_EQ(static_cast<int32_t>(managedShades->get_Item(2)), -3);
}

TEST(NativeToManagedCollections, PointerArraysBorrowAndKeepNullEntries) {
  // Counts of live nodes are compared with this starting value, so nodes that exist for other
  // reasons do not disturb the result.
  const int32_t nodes = GNode::liveCount();
  {
    GLine a;
    Arr<GCurve*> curves;
    curves.appendOne(nullptr, ArrImpl::kExact);
    curves.appendOne(&a, ArrImpl::kExact);
    Ref<IList<CurveProxy>> list;
    InternalAPITypeConverter::NativeToManaged(curves, list);
    ASSERT_EQ(list->get_Count(), 2);
    EXPECT_FALSE(list->get_Item(0));
    EXPECT_EQ(list->get_Item(1)->getNativeObjectAsGCurve(), &a);
    // Dropping the list releases the proxies, but their finalizers run later; without the wait the
    // count could be read before a wrong delete had happened.
    list = nullptr;
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(GNode::liveCount(), nodes + 1) << "borrowed: the proxy deleted nothing";
  }
  EXPECT_EQ(GNode::liveCount(), nodes);
}

TEST(NativeToManagedCollections, SetsInAscendingOrder) {
  crs_impl::Set<ElementId> set;
  // The second 10 is not stored again, so four insertions leave three elements, which is also the
  // exact capacity expected of the list.
  for (int64_t v : {30, 10, 20, 10}) (void)set.insert(ElementId(v));
  Ref<ICollection<ElementIdProxy>> collection;
  InternalAPITypeConverter::NativeToManaged(set, collection);
  auto asList = collection.as<clr::List<ElementIdProxy>>();
  ASSERT_TRUE(asList) << "an ICollection is made as a List";
  EXPECT_EQ(asList->get_Capacity(), 3);
  std::vector<int64_t> seen;
  for (const auto& id : collection) seen.push_back(ElementIdProxy::get_Value(id));
  EXPECT_EQ(seen, (std::vector<int64_t>{10, 20, 30}));

  Ref<ISet<ElementIdProxy>> hashed;
  InternalAPITypeConverter::NativeToManaged(set, hashed);
  ASSERT_TRUE(hashed.as<clr::HashSet<ElementIdProxy>>());
  EXPECT_EQ(hashed->get_Count(), 3);
  // The argument is a freshly made proxy, so finding it shows that the hash set compares ids by
  // value and not by reference. No order is checked for this form.
  EXPECT_TRUE(hashed->Contains(idp(20)));

  crs_impl::Set<ElementId> empty;
  // The variable still holds the list of three, so a count of 0 shows that the old list was
  // replaced and not added to. Reading the empty set must not create its tree either.
  InternalAPITypeConverter::NativeToManaged(empty, collection);
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->get_Count(), 0);
  EXPECT_FALSE(empty._initialized());
}

// A curve whose runtime class is null, so the lookup that picks a proxy type has nothing to go by
// and the conversion fails on it.
class ClasslessCurve : public GLine {
 public:
  ClasslessCurve() noexcept { setRuntimeClass(nullptr); }
};

// Owner arrays: the slots are emptied into owning proxies; a read-only array is borrowed; a
// lookup failure midway leaves the converted slots empty and the rest with the array.
TEST(NativeToManagedCollections, OwnerArraysHandOverTheirObjects) {
  const int32_t nodes = GNode::liveCount();
  {
    OwnerArr<GCurve> arr;
    // The address is kept so that the proxy can be shown to hold this very object and not a copy.
    GCurve* first = new GLine(XYZ(0, 0, 0), XYZ(1, 0, 0));
    arr.appendOne(Owner<GCurve>(first), ArrImpl::kExact);
    arr.appendOne(Owner<GCurve>(), ArrImpl::kExact);
    arr.appendOne(Owner<GCurve>(new GArc()), ArrImpl::kExact);
    Ref<IList<CurveProxy>> list;
    InternalAPITypeConverter::NativeToManaged(arr, list);
    ASSERT_EQ(list->get_Count(), 3);
    EXPECT_EQ(list->get_Item(0)->getNativeObjectAsGCurve(), first);
    EXPECT_FALSE(list->get_Item(1));
    EXPECT_NE(list->get_Item(2)->getNativeObjectAsGCurve(), nullptr);
    for (const Owner<GCurve>& slot : arr) EXPECT_FALSE(slot) << "every slot emptied";
    // Still two nodes above the start: handing over neither copied nor deleted the curves. The
    // empty slot in the middle became a null entry.
    EXPECT_EQ(GNode::liveCount(), nodes + 2);
    list = nullptr;  // the proxies own the objects now
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(GNode::liveCount(), nodes);
  }
  EXPECT_EQ(GNode::liveCount(), nodes);
  {
    OwnerArr<GCurve> arr;
    arr.appendOne(Owner<GCurve>(new GLine()), ArrImpl::kExact);
    // The const reference selects the borrowing form; passing the array itself would empty its
    // slot, as in the block above.
    const OwnerArr<GCurve>& readOnly = arr;
    Ref<IList<CurveProxy>> list;
    InternalAPITypeConverter::NativeToManaged(readOnly, list);
    EXPECT_EQ(list->get_Item(0)->getNativeObjectAsGCurve(), arr[0].get()) << "borrowed, the slot keeps it";
    list = nullptr;
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(GNode::liveCount(), nodes + 1);
  }
  EXPECT_EQ(GNode::liveCount(), nodes) << "the array deleted its own object once";
  {
    // Declared outside the inner scope so that it outlives the array, which lets the two owners
    // release their objects at separate, countable moments.
    Ref<IList<CurveProxy>> list;
    {
      OwnerArr<GCurve> arr;
      GCurve* second = new ClasslessCurve();
      GCurve* third = new GLine();
      arr.appendOne(Owner<GCurve>(new GLine()), ArrImpl::kExact);
      arr.appendOne(Owner<GCurve>(second), ArrImpl::kExact);
      arr.appendOne(Owner<GCurve>(third), ArrImpl::kExact);
      // The curve without a class sits in the middle, so there is one slot before the failure and
      // one after it to examine.
      EXPECT_THROW(InternalAPITypeConverter::NativeToManaged(arr, list),
                   Quandrel::Zarpo::Proxy::InternalExceptionProxy);
      EXPECT_FALSE(arr[0]) << "converted before the failure";
      EXPECT_EQ(arr[1].get(), second);
      EXPECT_EQ(arr[2].get(), third);
      ASSERT_TRUE(list) << "the partly filled list stays in the out-location";
      EXPECT_EQ(list->get_Count(), 1);
    }
    // Of the three curves the array deletes the second and third as it goes out of scope. The
    // first belongs to the proxy in the list, hence one node above the start until that list is
    // dropped.
    EXPECT_EQ(GNode::liveCount(), nodes + 1) << "the array deleted the two it still held";
    list = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }
  EXPECT_EQ(GNode::liveCount(), nodes) << "nothing deleted twice, nothing leaked";
}

}  // namespace
