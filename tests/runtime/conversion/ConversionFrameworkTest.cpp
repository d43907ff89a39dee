// The conversion framework: the tag of each pair, the null rule, copies, owners and lending.

#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APIPlexaTypeIdProxyTypeConverter.h"

#include "TestLeaves.h"

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <geomkit/Geometry.h>

#include <limits>
#include <string>
#include <type_traits>
#include "support/ThrowSites.h"

namespace {

using namespace convtest;
using namespace Quandrel::Zarpo::Proxy::DB;
using clr::ICollection;
using clr::IList;
using clr::ISet;
using clr::Ref;

// M is the managed type and N the native one. Naming tag for a pair that has no tag is a compile
// error, so this alias serves only the pairs that must convert.
template <class M, class N>
using tag = corebrix::conversion_tag_t<M, N>;
// The requires expression turns a missing tag into false instead of a compile error, which lets
// the negative assertions below be written at all. It relies on conversion_tag_t failing by
// substitution; a hard error inside it would stop the build.
template <class M, class N>
concept Convertible = requires {
  typename corebrix::conversion_tag_t<M, N>;
};

// Rule 1 comes first: the container decides, whatever its element.
static_assert(std::is_same_v<tag<IList<ElementIdProxy>, Arr<ElementId>>, _api_proxytype_tag_arr>);
// AString on its own has the astring tag, yet inside an Arr the array tag wins.
static_assert(std::is_same_v<tag<IList<clr::String>, Arr<AString>>, _api_proxytype_tag_arr>);
static_assert(std::is_same_v<tag<IList<double>, Arr<double>>, _api_proxytype_tag_arr>);
static_assert(std::is_same_v<tag<IList<CurveProxy>, Arr<GCurve*>>, _api_proxytype_tag_arr>);
static_assert(std::is_same_v<tag<IList<PlexaTypeIdProxy>, Arr<PlexaTypeId>>, _api_proxytype_tag_arr>);
// The concrete clr::List gets the same tag as the IList interface.
static_assert(std::is_same_v<tag<clr::List<ElementIdProxy>, Arr<ElementId>>, _api_proxytype_tag_arr>);
// The managed side is the same IList<CurveProxy> as for Arr<GCurve*>; only the native container
// tells the owning array from the plain one.
static_assert(std::is_same_v<tag<IList<CurveProxy>, OwnerArr<GCurve>>, _api_proxytype_tag_ownerarr>);
static_assert(
    std::is_same_v<tag<IList<CurveLoopProxy>, OwnerArrRef<CurveLoop>>, _api_proxytype_tag_ownerarrref>);
static_assert(std::is_same_v<tag<ISet<ElementIdProxy>, crs_impl::Set<ElementId>>, _api_proxytype_tag_set>);
// ISet and ICollection both pair with the native set, so the native type settles the tag here too.
static_assert(
    std::is_same_v<tag<ICollection<ElementIdProxy>, crs_impl::Set<ElementId>>, _api_proxytype_tag_set>);
static_assert(std::is_same_v<tag<CurveProxy, Owner<GCurve>>, _api_proxytype_tag_owner>);
static_assert(std::is_same_v<tag<clr::String, Owner<AString>>, _api_proxytype_tag_owner>);
// The owner tag wins over the interface tag that the same IHookBase gets with a bare Hook*.
static_assert(std::is_same_v<tag<IHookBase, Owner<Hook>>, _api_proxytype_tag_owner>);
static_assert(std::is_same_v<tag<WidgetProxy, OwnerRef<Widget>>, _api_proxytype_tag_ownerref>);
// Rules 2 to 6.
static_assert(std::is_same_v<tag<IHookBase, Hook*>, _api_proxytype_tag_interface>);
static_assert(std::is_same_v<tag<CurveProxy, GCurve*>, _api_proxytype_tag_refclass>);
// A const pointee does not change the tag.
static_assert(std::is_same_v<tag<CurveProxy, const GCurve*>, _api_proxytype_tag_refclass>);
static_assert(std::is_same_v<tag<PlexaTypeIdProxy, PlexaTypeId>, _api_proxytype_tag_refclass>);
static_assert(std::is_same_v<tag<ShadeProxy, Shade::Enum>, _api_proxytype_tag_enum>);
static_assert(std::is_same_v<tag<double, double>, _api_proxytype_tag_implicit>);
static_assert(std::is_same_v<tag<int64_t, int64_t>, _api_proxytype_tag_implicit>);
static_assert(std::is_same_v<tag<bool, bool>, _api_proxytype_tag_implicit>);
static_assert(std::is_same_v<tag<clr::IntPtr, void*>, _api_proxytype_tag_implicit>);
static_assert(std::is_same_v<tag<ElementIdProxy, ElementId>, _api_proxytype_tag_elementid>);
static_assert(std::is_same_v<tag<clr::String, AString>, _api_proxytype_tag_astring>);
static_assert(std::is_same_v<tag<XYZProxy, XYZ>, _api_proxytype_tag_xyz>);
static_assert(std::is_same_v<tag<clr::DateTime, ATime>, _api_proxytype_tag_atime>);
static_assert(std::is_same_v<tag<clr::Guid, GUIDvalue>, _api_proxytype_tag_guidvalue>);

// Pairs without a tag do not compile.
static_assert(!Convertible<double, int32_t>);
// Even a widening that loses nothing has no tag: numbers pair only with their own type here.
static_assert(!Convertible<int32_t, int64_t>);
static_assert(!Convertible<double, float>);
static_assert(!Convertible<ElementIdProxy, XYZ>);
static_assert(!Convertible<ElementIdProxy, int64_t>);
static_assert(!Convertible<clr::String, Arr<double>>);
// The container alone is not enough. IList and Arr match, but a string element does not pair with
// an ElementId, so the whole pair has no tag.
static_assert(!Convertible<IList<clr::String>, Arr<ElementId>>);
static_assert(!Convertible<IList<double>, OwnerArr<GCurve>>);
static_assert(!Convertible<IList<ElementIdProxy>, crs_impl::Set<XYZ>>);
static_assert(!Convertible<double, Owner<GCurve>>);
// An enumeration pairs with its native enumeration, not with the integer underneath.
static_assert(!Convertible<ShadeProxy, int32_t>);
static_assert(!Convertible<clr::IntPtr, int*>);
static_assert(!Convertible<WidgetProxy, GCurve>);          // the curve leaf neither lends nor copies a widget
static_assert(!Convertible<CurveProxy, ElementIdProxy*>);  // a managed class is no native one

// A default-constructed Ref is null but still carries its managed type, from which the conversion
// is chosen.
const Ref<clr::String> kNullString;

// The null rule under every option and without a descriptor, for a reference and a value target.
struct NullCase {
  const char* name;
  // When false, a null descriptor pointer is passed and the option field has no effect.
  bool hasDescriptor;
  // Kept as a plain integer so that rows can hold values beside the named options, such as -1 and
  // the int32 maximum.
  int32_t option;
  bool rejects;
  bool writesNull;  // a reference target gets a null pointer
};

// Empty on purpose: it only gives TEST_P its parameter type.
class NullRule : public ::testing::TestWithParam<NullCase> {};

// Runs the same three null conversions for each row: a pointer target, an ElementId and a string.
// A rejecting row checks what the exception reports and that the pointer is untouched; the other
// rows check what was written. The two value targets must keep their contents in both cases.
TEST_P(NullRule, ReferenceAndValueTargets) {
  const NullCase& c = GetParam();
  const ArgDescriptor d = descriptor(static_cast<ManagedProxyToNativeOption>(c.option), "otherConnector");
  // The descriptor d is built for every row, but only its address decides whether the converter
  // sees one. It must outlive the lambdas below, which use dp when they are called.
  const ArgDescriptor* dp = c.hasDescriptor ? &d : nullptr;

  Widget sentinel;
  // Starts non-null so that a target set to null can be told from one left alone.
  Widget* pointer = &sentinel;
  ElementId id(77);
  AString text(L"kept");
  // The lambdas capture by reference and convert nothing until called, so either branch can run
  // them against the same targets.
  auto convert = [&] { InternalAPITypeConverter::ManagedToNative(Ref<WidgetProxy>(), &pointer, dp); };
  auto convertValue = [&] { InternalAPITypeConverter::ManagedToNative(Ref<ElementIdProxy>(), &id, dp); };
  auto convertText = [&] { InternalAPITypeConverter::ManagedToNative(kNullString, &text, dp); };
  if (c.rejects) {
    const Rejection r = rejection(convert);
    EXPECT_EQ(r.argName, "otherConnector");
    // The message is the text of the managed descriptor that the native one materializes into.
    EXPECT_EQ(r.message, d.materialize()->ToString()->ToUtf8());
    EXPECT_EQ(r.function, "TestWidgetConverter::ManagedToNative");
    EXPECT_EQ(r.file, "tests/runtime/conversion/TestLeaves.h");
    // The line of the leaf's own throw, not of a constant declared for it.
    EXPECT_NE(throwsites::sourceLine(r.file, r.line).find("throw corebrix::nullRejected("), std::string::npos)
        << r.file << ":" << r.line;
    // Each leaf throws for itself, so the function and file reported change with the target type
    // even though the descriptor is the same.
    const Rejection v = rejection(convertValue);
    EXPECT_EQ(v.argName, "otherConnector");
    EXPECT_EQ(v.function, "APIElementIdProxyTypeConverter::ManagedToNative");
    EXPECT_EQ(v.file, "Source/APIElementIdProxyTypeConverter.h");
    EXPECT_EQ(rejection(convertText).function, "APIAStringProxyTypeConverter::ManagedToNative");
    EXPECT_EQ(pointer, &sentinel) << "nothing written before the rejection";
  } else {
    convert();
    convertValue();
    convertText();
    // Option 1 writes null over the sentinel's address. Without a descriptor the conversion
    // returns with the pointer as it was.
    EXPECT_EQ(pointer, c.writesNull ? nullptr : &sentinel);
  }
  EXPECT_EQ(id.asInt64(), 77) << "a value target is never written for a null";
  EXPECT_EQ(std::wstring(text.astr()), L"kept");
}

// Option 1 is the one option that lets a null through; 2, -1 and the int32 maximum must reject
// just as 0 does. The NoDescriptor row also holds option 0, but expects no rejection because that
// option is not passed on.
INSTANTIATE_TEST_SUITE_P(
    Options, NullRule,
    ::testing::Values(NullCase{"Option0", true, 0, true, false}, NullCase{"Option1", true, 1, false, true},
                      NullCase{"Option2", true, 2, true, false},
                      NullCase{"OptionMinus1", true, -1, true, false},
                      NullCase{"OptionMax", true, std::numeric_limits<int32_t>::max(), true, false},
                      NullCase{"NoDescriptor", false, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, so it takes no parameter from the rows above and loops over the options itself.
// The option matters only for nulls: 0 and 2, which reject a null, must convert live values
// exactly as 1 does.
TEST(NullRule, LiveValuesConvertUnderEveryOption) {
  for (int32_t option : {0, 1, 2}) {
    const ArgDescriptor d = descriptor(static_cast<ManagedProxyToNativeOption>(option));
    Widget w(5);
    // The false makes the proxy a borrower. The widget lives on the stack, so a proxy that owned
    // it would delete memory that is not its to free.
    Ref<WidgetProxy> proxy = clr::gcnew<WidgetProxy>(&w, false);
    Widget* pointer = nullptr;
    InternalAPITypeConverter::ManagedToNative(proxy, &pointer, &d);
    EXPECT_EQ(pointer, &w);
    ElementId id;
    InternalAPITypeConverter::ManagedToNative(clr::gcnew<ElementIdProxy>(int64_t{31}), &id, &d);
    EXPECT_EQ(id.asInt64(), 31);
    // Starts as "x", so an empty result shows that the empty string was really written.
    AString empty(L"x");
    InternalAPITypeConverter::ManagedToNative(clr::str(""), &empty, &d);
    EXPECT_EQ(std::wstring(empty.astr()), L"") << "an empty string is not null";
  }
}

// The integer is not checked against the enumerators or clamped: the int32 minimum and maximum
// must come through in both directions, as must -7.
TEST(CopiedValues, EnumerationsPassTheIntegerUnchangedBothWays) {
  for (int32_t v :
       {0, 1, 12345, -7, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    // A start value the conversion has to overwrite. At most one entry of the list can equal it by
    // chance, so a conversion that wrote nothing would still fail on the others.
    Shade::Enum native = Shade::Light;
    InternalAPITypeConverter::ManagedToNative(static_cast<ShadeProxy>(v), &native, nullptr);
    EXPECT_EQ(static_cast<int32_t>(native), v);
    ShadeProxy managed = ShadeProxy::Dark;
    InternalAPITypeConverter::NativeToManaged(static_cast<Shade::Enum>(v), managed);
    EXPECT_EQ(static_cast<int32_t>(managed), v);
  }
}

TEST(CopiedValues, NumbersAndIntPtrAreCopiedWhateverTheOption) {
  // The strictest option is used to show that it has no bearing on types that cannot be null.
  const ArgDescriptor reject = descriptor(kReject);
  double dbl = 0;
  InternalAPITypeConverter::ManagedToNative(-2.5, &dbl, &reject);
  EXPECT_EQ(dbl, -2.5);
  int64_t big = 0;
  // 1 << 40 does not fit in 32 bits, so a detour through int32_t would show up as a wrong value.
  InternalAPITypeConverter::ManagedToNative(int64_t{1} << 40, &big, &reject);
  EXPECT_EQ(big, int64_t{1} << 40);
  bool flag = false;
  InternalAPITypeConverter::ManagedToNative(true, &flag, nullptr);
  EXPECT_TRUE(flag);
  int32_t small = 0;
  InternalAPITypeConverter::NativeToManaged(int32_t{-9}, small);
  EXPECT_EQ(small, -9);

  int target = 0;
  void* pointer = nullptr;
  InternalAPITypeConverter::ManagedToNative(clr::IntPtr(static_cast<void*>(&target)), &pointer, &reject);
  EXPECT_EQ(pointer, &target);
  // The pointer still holds the address of target from the conversion before, so the null found
  // next must have been written by this one.
  InternalAPITypeConverter::ManagedToNative(clr::IntPtr::Zero, &pointer, &reject);
  EXPECT_EQ(pointer, nullptr) << "a zero IntPtr is a value, not a rejected null";
  clr::IntPtr back;
  InternalAPITypeConverter::NativeToManaged(static_cast<void*>(&target), back);
  EXPECT_EQ(back.ToPointer(), &target);
}

TEST(NativeToManaged, ValuesAreMadeInline) {
  Ref<ElementIdProxy> id;
  InternalAPITypeConverter::NativeToManaged(ElementId(12), id);
  EXPECT_EQ(ElementIdProxy::get_Value(id), 12);
  Ref<clr::String> s;
  // The accented letter is one wide character but two UTF-8 bytes, C3 A9.
  InternalAPITypeConverter::NativeToManaged(AString(L"R\u00e9f"), s);
  // The expected literal is split because a hex escape takes every hex digit that follows: written
  // in one piece, the final f would be read as part of \xa9.
  EXPECT_EQ(s->ToUtf8(),
            "R\xc3\xa9"
            "f");
  Ref<XYZProxy> p;
  InternalAPITypeConverter::NativeToManaged(XYZ(1, 2, 3), p);
  EXPECT_TRUE(p);
}

// Native to managed by pointer: null gives null (over a stale value), an object a borrowing proxy.
TEST(NativeToManaged, PointersBorrow) {
  // Counts are compared with this baseline and not with zero, so widgets alive elsewhere do not
  // disturb the test.
  const int32_t live = Widget::s_live;
  {
    Widget w(3);
    // Starts with a proxy in place so that the null conversion has something stale to replace.
    Ref<WidgetProxy> out = clr::gcnew<WidgetProxy>(nullptr, false);
    // The cast gives the null a native type; a bare nullptr would not say which pair to convert.
    InternalAPITypeConverter::NativeToManaged(static_cast<Widget*>(nullptr), out);
    EXPECT_FALSE(out);
    InternalAPITypeConverter::NativeToManaged(&w, out);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->getNativeObjectAsWidget(), &w);
    EXPECT_FALSE(out->owned());
    Ref<WidgetProxy> again;
    InternalAPITypeConverter::NativeToManaged(&w, again);
    EXPECT_NE(again, out) << "each conversion makes its own proxy";
  }
  EXPECT_EQ(Widget::s_live, live);
}

// The kind of owner decides the outcome: a writable owner is emptied into an owning proxy, a const
// owner lends to a borrowing one, a temporary is emptied like a writable one, and an empty owner
// gives null.
TEST(NativeToManaged, OwnersHandOverOrLend) {
  const int32_t live = Widget::s_live;
  {
    Ref<WidgetProxy> out = clr::gcnew<WidgetProxy>(nullptr, false);
    Owner<Widget> empty;
    InternalAPITypeConverter::NativeToManaged(empty, out);
    EXPECT_FALSE(out) << "an empty owner gives null";

    Owner<Widget> owner(new Widget(1));
    // Noted before the conversion, because afterwards the owner no longer holds the pointer.
    Widget* raw = owner.get();
    InternalAPITypeConverter::NativeToManaged(owner, out);
    EXPECT_FALSE(owner) << "the owner was emptied";
    EXPECT_EQ(out->getNativeObjectAsWidget(), raw);
    EXPECT_TRUE(out->owned());

    const Owner<Widget> readOnly(new Widget(2));
    Ref<WidgetProxy> borrowed;
    // A const owner cannot be emptied, so an owning proxy here would lead to a second delete.
    InternalAPITypeConverter::NativeToManaged(readOnly, borrowed);
    EXPECT_EQ(readOnly.get(), borrowed->getNativeObjectAsWidget());
    EXPECT_FALSE(borrowed->owned()) << "a read-only owner keeps its object";

    // A temporary owner is emptied into its proxy, never borrowed from and then destroyed.
    Ref<WidgetProxy> fromTemporary;
    InternalAPITypeConverter::NativeToManaged(Owner<Widget>(new Widget(3)), fromTemporary);
    EXPECT_TRUE(fromTemporary->owned());
    EXPECT_EQ(fromTemporary->getNativeObjectAsWidget()->value, 3);
    // Three widgets are alive at this point: the first held by out, the second by readOnly and the
    // third by fromTemporary.
    EXPECT_EQ(Widget::s_live, live + 3);
  }
  EXPECT_EQ(Widget::s_live, live) << "each object released exactly once";
}

TEST(NativeToManaged, StringOwnersAreCopiedAndInterfaceOwnersLent) {
  Owner<AString> text(new AString(L"Wall"));
  Ref<clr::String> s = clr::str("stale");
  // The managed string gets its own characters, so unlike a widget's owner this one need not be
  // emptied.
  InternalAPITypeConverter::NativeToManaged(text, s);
  EXPECT_EQ(s->ToUtf8(), "Wall");
  EXPECT_TRUE(text) << "the owner keeps its string";
  Owner<AString> none;
  // Here s still holds "Wall", so the null that follows was written by the empty owner.
  InternalAPITypeConverter::NativeToManaged(none, s);
  EXPECT_FALSE(s);

  const int32_t hooks = Hook::s_live;
  {
    Owner<Hook> hook(new Hook());
    Ref<IHookBase> managed;
    InternalAPITypeConverter::NativeToManaged(hook, managed);
    ASSERT_TRUE(managed);
    // The managed hook leads back to the very object the owner holds, not to a copy.
    EXPECT_EQ(managed->bridge(), hook.get());
    EXPECT_TRUE(hook) << "an interface owner lends its object";
  }
  EXPECT_EQ(Hook::s_live, hooks);
}

// The lookup comes before the owner is emptied: when it fails the owner still holds the
// object, and deletes it once.
class ClasslessCurve : public GLine {
 public:
  // Still a real curve through GLine; only the runtime class that the lookup goes by is missing.
  ClasslessCurve() noexcept { setRuntimeClass(nullptr); }
};

TEST(NativeToManaged, FailedLookupLeavesTheObjectWithTheOwner) {
  const int32_t nodes = GNode::liveCount();
  {
    Owner<GCurve> owner(new ClasslessCurve());
    GCurve* raw = owner.get();
    Ref<CurveProxy> out;
    // If the owner were emptied before the lookup, the exception would leave the object with
    // nobody to delete it, and the node count after the block would be one too high.
    EXPECT_THROW(InternalAPITypeConverter::NativeToManaged(owner, out),
                 Quandrel::Zarpo::Proxy::InternalExceptionProxy);
    EXPECT_EQ(owner.get(), raw);
    EXPECT_FALSE(out);
  }
  EXPECT_EQ(GNode::liveCount(), nodes);
}

// One owner is taken through a first acquire, a replacement, a refused repeat, a permitted null
// and a rejected null. The steps depend on each other, since each starts from what the last one
// left in the owner.
TEST(ManagedToNative, InterfaceOwnerAcquiresTheBridge) {
  const int32_t hooks = Hook::s_live;
  const ArgDescriptor allow = descriptor(kAllow, "ret");
  {
    // The owner takes over these raw pointers in the conversions below, so the test must not
    // delete them itself.
    Hook* first = new Hook();
    Hook* second = new Hook();
    Owner<Hook> owner;
    InternalAPITypeConverter::ManagedToNative(Ref<IHookBase>(clr::gcnew<HookImpl>(first)), &owner, &allow);
    EXPECT_EQ(owner.get(), first);
    InternalAPITypeConverter::ManagedToNative(Ref<IHookBase>(clr::gcnew<HookImpl>(second)), &owner, &allow);
    EXPECT_EQ(owner.get(), second);
    // Two hooks were made and one is left: acquiring the second deleted the first.
    EXPECT_EQ(Hook::s_live, hooks + 1) << "the object held before was deleted";
    // A new HookImpl around the pointer already held. Treating it as an ordinary replacement would
    // delete the hook and then keep a dangling pointer to it.
    EXPECT_THROW(InternalAPITypeConverter::ManagedToNative(Ref<IHookBase>(clr::gcnew<HookImpl>(second)),
                                                           &owner, &allow),
                 DualOwnership);
    EXPECT_EQ(owner.get(), second) << "the very pointer held is refused and kept";
    InternalAPITypeConverter::ManagedToNative(Ref<IHookBase>(), &owner, &allow);
    EXPECT_FALSE(owner) << "a null under option 1 empties the owner";
    EXPECT_EQ(Hook::s_live, hooks);
    const ArgDescriptor reject = descriptor(kReject, "ret");
    // The permitted null has just emptied the owner. It is filled again so that the rejected null
    // has something it could wrongly clear.
    owner.acquire(new Hook());
    EXPECT_EQ(rejection([&] {
                InternalAPITypeConverter::ManagedToNative(Ref<IHookBase>(), &owner, &reject);
              }).function,
              "TestHookConverter::ManagedToNative");
    EXPECT_TRUE(owner) << "a rejected null leaves the owner as it was";
  }
  EXPECT_EQ(Hook::s_live, hooks);
}

TEST(ManagedToNative, OwnerRefLendsWithoutGivingAway) {
  const int32_t live = Widget::s_live;
  {
    // The true makes the proxy the widget's owner, so the widget must live until the proxy lets it
    // go.
    Ref<WidgetProxy> proxy = clr::gcnew<WidgetProxy>(new Widget(8), true);
    const ArgDescriptor reject = descriptor(kReject, "pLeader");
    {
      // Scoped more tightly than the proxy, so that the end of the OwnerRef can be observed while
      // the proxy still holds the widget.
      OwnerRef<Widget> lent;
      InternalAPITypeConverter::ManagedToNative(proxy, &lent, &reject);
      EXPECT_EQ(lent.getRef().get(), proxy->getNativeObjectAsWidget());
      const Rejection r =
          rejection([&] { InternalAPITypeConverter::ManagedToNative(Ref<WidgetProxy>(), &lent, &reject); });
      EXPECT_EQ(r.argName, "pLeader");
      EXPECT_EQ(lent.getRef().get(), proxy->getNativeObjectAsWidget()) << "a rejected null writes nothing";
    }
    // An OwnerRef that deleted its object would bring the count back to live here, and the proxy
    // would later delete the widget a second time.
    EXPECT_EQ(Widget::s_live, live + 1) << "the lent object survives its OwnerRef";
    EXPECT_EQ(proxy->getNativeObjectAsWidget()->value, 8);
  }
  EXPECT_EQ(Widget::s_live, live);
}

}  // namespace
