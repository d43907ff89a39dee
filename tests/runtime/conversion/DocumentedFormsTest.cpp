// The documented forms beside the frame's own: conversions given the foundation's descriptor,
// the element adapters, the weak pointers of the base library's classes, the watched-or-owned
// external data manager services and the arrays of text fragments.

#include "Source/APIElementIdProxyTypeConverter.h"
#include "Source/APIAStringProxyTypeConverter.h"
#include "inc/APIExternalServiceIdProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"

#include "TestLeaves.h"

#include "gensrc/bridges/APIExternalDataManagerUtilsProxy.h"
#include "runtime/ConversionAdapters.h"
#include "runtime/WeakPointer.h"

#include <Arr.h>
#include <basekit/AppInfo.h>
#include <basekit/Events.h>
#include <basekitapi/ElementIdProxy.h>
#include <clr/List.h>
#include <corebrixdb/TextFragments.h>
#include <dbapi/ExternalServiceIdProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/DBView.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace convtest;
using clr::Ref;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeParameter;
using Quandrel::Zarpo::Proxy::DB::ElementIdProxy;
using Quandrel::Zarpo::Proxy::DB::ExternalServiceIdProxy;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerUtilsProxy;
using ManagedDescriptor = corebrix::ManagedDescriptor;

// A descriptor as a caller of the foundation makes it. No function identity: its text is then
// not one an ArgDescriptor could make again, so a rejection that reports it came from it.
ManagedDescriptor managed(ManagedProxyToNativeOption option) {
  // With no function given, the descriptor's text is just "Argument 'pickMe'", which the rejection
  // test compares in full.
  return clr::gcnew<ManagedProxyToNativeParameter>(nullptr, clr::str("pickMe"), option);
}

// One row of the table below: a conversion form, run with a null reference under whatever
// descriptor the test hands it.
struct ManagedCase {
  const char* name;
  // The class expected to report the rejection; the test appends "::ManagedToNative" to it.
  const char* converter;
  // Converts a null under p; true when the caller's variable was left or set as the rule says.
  std::function<bool(const ManagedDescriptor& p)> convertNull;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const ManagedCase& c, std::ostream* os) {
  *os << c.name;
}

// The first four rows go through the InternalAPITypeConverter entry point and the last two call a
// leaf directly. Under a rejecting descriptor the lambdas leave by exception, so their return
// values count only for a permitted null and for no descriptor.
const ManagedCase kManagedCases[] = {
    {"EntryPointReference", "TestWidgetConverter",
     [](const ManagedDescriptor& p) {
       Widget sentinel;
       Widget* out = &sentinel;
       InternalAPITypeConverter::ManagedToNative(Ref<WidgetProxy>(), &out, p);
       // p itself may be null. With a descriptor the pointer must have become null; without one it
       // must still point to the sentinel.
       return out == (p ? nullptr : &sentinel);
     }},
    {"EntryPointValue", "APIElementIdProxyTypeConverter",
     [](const ManagedDescriptor& p) {
       ElementId out(77);
       InternalAPITypeConverter::ManagedToNative(Ref<ElementIdProxy>(), &out, p);
       // A value target has no null to take, so 77 must survive with or without a descriptor.
       return out == ElementId(77);
     }},
    {"EntryPointTagged", "APIAStringProxyTypeConverter",
     [](const ManagedDescriptor& p) {
       AString out(L"kept");
       // Passes the tag explicitly, where the other entry point rows leave it to be worked out
       // from the types.
       InternalAPITypeConverter::ManagedToNative(Ref<clr::String>(), &out, p, _api_proxytype_tag_astring{});
       return std::wstring(out.astr()) == L"kept";
     }},
    {"EntryPointCollection", "InternalAPITypeConverter",
     [](const ManagedDescriptor& p) {
       Arr<ElementId> out;
       // A null list is rejected by the entry point itself, before any element is reached, so this
       // row names InternalAPITypeConverter and not the element's leaf.
       InternalAPITypeConverter::ManagedToNative(Ref<clr::IList<ElementIdProxy>>(), &out, p);
       return out.size() == 0;
     }},
    {"LeafValue", "APIElementIdProxyTypeConverter",
     [](const ManagedDescriptor& p) {
       ElementId out(77);
       APIElementIdProxyTypeConverter::ManagedToNative(Ref<ElementIdProxy>(), &out, p);
       return out == ElementId(77);
     }},
    {"LeafReferenceKind", "APIGCurveProxyTypeConverter",
     [](const ManagedDescriptor& p) {
       // The address of p serves merely as a non-null marker. The pointer is compared and not
       // dereferenced, so no curve is needed.
       const GCurve* out = reinterpret_cast<const GCurve*>(&p);
       APIGCurveProxyTypeConverter::ManagedToNative(Ref<Quandrel::Zarpo::Proxy::DB::CurveProxy>(), &out, p);
       return out == (p ? nullptr : reinterpret_cast<const GCurve*>(&p));
     }},
};

class ManagedDescriptorForms : public ::testing::TestWithParam<ManagedCase> {};

// Runs each row three times: with option 0, which must throw, then with option 1 and with a null
// descriptor, where the row's own check decides.
TEST_P(ManagedDescriptorForms, RejectWithTheGivenDescriptorAndOtherwiseFollowTheRule) {
  const ManagedCase& c = GetParam();
  const ManagedDescriptor reject = managed(ManagedProxyToNativeOption::NullNotAllowed);
  // A try block instead of EXPECT_THROW, because the fields of the exception are read afterwards.
  // An exception of another type escapes the handler and fails the test.
  try {
    c.convertNull(reject);
    ADD_FAILURE() << "a null passed under option 0";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ArgName()->ToUtf8(), "pickMe");
    EXPECT_EQ(e.get_Message()->ToUtf8(), reject->ToString()->ToUtf8());
    EXPECT_EQ(e.get_Message()->ToUtf8(), "Argument 'pickMe'") << "the caller's own descriptor, unchanged";
    // The descriptor carries no function, so this name can only have been supplied by the
    // converter that threw.
    EXPECT_EQ(e.get_FunctionId()->get_Function()->ToUtf8(), std::string(c.converter) + "::ManagedToNative");
  }
  EXPECT_TRUE(c.convertNull(managed(ManagedProxyToNativeOption::NullAllowed)));
  // The row's parameter type turns nullptr into a null ManagedDescriptor, so this still goes
  // through the managed form and not through the one taking an ArgDescriptor pointer.
  EXPECT_TRUE(c.convertNull(nullptr)) << "a null descriptor is no descriptor";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, ManagedDescriptorForms, ::testing::ValuesIn(kManagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ManagedDescriptorForms, LiveValuesConvertAndGuidIdsStillNeedADescriptor) {
  ElementId id;
  APIElementIdProxyTypeConverter::ManagedToNative(clr::gcnew<ElementIdProxy>(int64_t{42}), &id,
                                                  managed(ManagedProxyToNativeOption::NullNotAllowed));
  EXPECT_EQ(id, ElementId(42));
  ExternalServiceId service;
  // The exception to the rule above: for an ElementId a null descriptor means the null is skipped,
  // while here a null id without a descriptor ends in an internal exception.
  EXPECT_THROW(APIExternalServiceIdProxyTypeConverter::ManagedToNative(Ref<ExternalServiceIdProxy>(),
                                                                       &service, ManagedDescriptor()),
               Quandrel::Zarpo::Proxy::InternalExceptionProxy);
}

// The adapters hand their argument through: the same object, the same pointer, the object
// a pointer designates.
TEST(ElementAdapters, PassTheirArgumentThrough) {
  using ObjectAsObject = _api_proxyfunctor<_api_object, _api_object>;
  using PointerAsPointer = _api_proxyfunctor<_api_pointer, _api_pointer>;
  using PointerAsObject = _api_proxyfunctor<_api_object, _api_pointer>;
  ElementId id(3);
  AString text(L"t");
  double number = 1.5;
  // Comparing addresses shows that a reference to the argument comes back; an equal copy would sit
  // elsewhere. The same is checked for a class, a string and a plain number.
  EXPECT_EQ(&ObjectAsObject::convert(id), &id);
  EXPECT_EQ(&ObjectAsObject::convert(text), &text);
  EXPECT_EQ(&ObjectAsObject::convert(number), &number);
  GLine line;
  const GNode* node = &line;
  EXPECT_EQ(PointerAsPointer::convert(static_cast<GCurve*>(&line)), &line);
  EXPECT_EQ(PointerAsPointer::convert(node), node);
  // A null pointer passes through as it is, since this form does not dereference.
  EXPECT_EQ(PointerAsPointer::convert(static_cast<GNode*>(nullptr)), nullptr);
  Trf trf;
  // In the adapter's type the result form comes first and the argument form second, so this one
  // takes a pointer and yields the object. It needs a non-null pointer, as there must be an object
  // to refer to.
  EXPECT_EQ(&PointerAsObject::convert(&trf), &trf);
}

// The weak pointers of the base library's classes: where the ReferenceableClass part lies, and
// the link's life.
template <class T>
struct Watched;
template <>
struct Watched<AppInfo> {
  // False means that the ReferenceableClass part lies at some other address than the start of the
  // object, so converting between the two pointers shifts the address.
  static constexpr bool kPartStarts = false;
  // Each specialization hides its own constructor arguments behind make(), so that the typed test
  // can create any of the classes the same way.
  static std::unique_ptr<AppInfo> make() { return std::make_unique<AppInfo>(AString(L"app")); }
};
template <>
struct Watched<DBView> {
  static constexpr bool kPartStarts = false;
  static std::unique_ptr<DBView> make() { return std::make_unique<DBView>(AString(L"view")); }
};
template <class P>
struct Watched<EventDispatcher<P>> {
  // For the dispatchers the part shares the object's address, whichever policy they use.
  static constexpr bool kPartStarts = true;
  static std::unique_ptr<EventDispatcher<P>> make() { return std::make_unique<EventDispatcher<P>>(); }
};

template <class T>
class BaseLibraryWeakPointers : public ::testing::Test {};
using WatchedClasses =
    ::testing::Types<AppInfo, DBView, EventDispatcher<ConstEventPolicy>, EventDispatcher<MutableEventPolicy>>;
// The list mixes both layouts, so a link that forgot to shift the address back would pass for the
// dispatchers but fail for AppInfo and DBView.
TYPED_TEST_SUITE(BaseLibraryWeakPointers, WatchedClasses);

// The steps end one party at a time: first the original link, then the object. The copy must
// outlast the first and notice the second.
TYPED_TEST(BaseLibraryWeakPointers, WatchUntilTheObjectDiesAndCopyIndependently) {
  using T = TypeParam;
  auto object = Watched<T>::make();
  // The cast to the base applies the offset. Holding the result as a void pointer keeps the
  // comparison below on raw addresses, without the compiler converting it back.
  const void* part = static_cast<ReferenceableClass*>(object.get());
  EXPECT_EQ(part == static_cast<const void*>(object.get()), Watched<T>::kPartStarts);

  // Held on the heap so that it can be destroyed before its copy.
  auto weak = std::make_unique<WeakPointer<T>>(object.get());
  const WeakPointer<T> copy(*weak);
  EXPECT_EQ(copy.ptr(), object.get()) << "the exact pointer comes back, moved or not";
  EXPECT_TRUE(copy.isValid());
  weak.reset();
  EXPECT_TRUE(static_cast<bool>(copy)) << "the copy's link is its own";
  object.reset();
  EXPECT_EQ(copy.ptr(), nullptr);
  EXPECT_FALSE(copy.isValid());
  // Copying after the death must not bring the old address back.
  EXPECT_FALSE(static_cast<bool>(WeakPointer<T>(copy))) << "a copy of a dead link is null";
  EXPECT_EQ(WeakPointer<T>(nullptr).ptr(), nullptr);
}

TEST(BaseLibraryWeakPointers, WrapperCopiesAndMovesMakeLinksOfTheirOwn) {
  auto app = std::make_unique<AppInfo>(AString(L"app"));
  WeakPointerWrapper<AppInfo> wrapper(app.get());
  WeakPointerWrapper<AppInfo> copied(wrapper);
  // Moving makes a new link and leaves the source's in place, so code that moves a wrapper must
  // not count on the source being cleared.
  WeakPointerWrapper<AppInfo> moved(std::move(wrapper));
  EXPECT_EQ(wrapper.ptr(), app.get())
      << "a moved-from wrapper still watches";  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(copied.ptr(), app.get());
  EXPECT_EQ(moved.ptr(), app.get());
  // One death must reach three separate links, the moved-from one included.
  app.reset();
  EXPECT_EQ(wrapper.ptr(), nullptr);
  EXPECT_EQ(copied.ptr(), nullptr);
  EXPECT_EQ(moved.ptr(), nullptr);
}

// Watched, the services' proxy notices their end; owned, it deletes them once, on Dispose.
TEST(ExternalDataManagerUtilsProxyForms, WatchesOrOwns) {
  const int32_t before = ExternalDataManagerUtils::liveCount();
  auto watched = std::make_unique<ExternalDataManagerUtils>();
  // Without a second argument the proxy only watches: the unique_ptr stays the owner.
  auto borrowing = clr::gcnew<ExternalDataManagerUtilsProxy>(watched.get());
  EXPECT_EQ(borrowing->getNativeObjectAsExternalDataManagerUtils(), watched.get());
  EXPECT_TRUE(ExternalDataManagerUtilsProxy::get_IsValidObject(borrowing));
  watched.reset();
  EXPECT_FALSE(ExternalDataManagerUtilsProxy::get_IsValidObject(borrowing));
  // After the end of the services, access throws instead of returning a null or stale pointer.
  EXPECT_THROW(borrowing->getNativeObjectAsExternalDataManagerUtils(),
               Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy);
  // The services are already gone, so Dispose has nothing to delete; the count checked further
  // down would expose a second delete.
  borrowing->Dispose();

  auto* given = new ExternalDataManagerUtils();
  // The true hands the object over, so from here on the test must not delete it.
  auto owning = clr::gcnew<ExternalDataManagerUtilsProxy>(given, true);
  EXPECT_EQ(owning->getNativeObjectAsExternalDataManagerUtils(), given);
  owning->Dispose();
  EXPECT_EQ(ExternalDataManagerUtils::liveCount(), before) << "deleted exactly once";
  // Disposing an owner also makes its proxy invalid, the same state a watching proxy reaches when
  // its object dies.
  EXPECT_FALSE(ExternalDataManagerUtilsProxy::get_IsValidObject(owning));

  // Null is refused on construction even for a proxy that would own nothing.
  EXPECT_THROW(clr::gcnew<ExternalDataManagerUtilsProxy>(nullptr, false), ArgumentNullExceptionProxy);
}

// Text fragments as native calls return them: copied in, copied with the array, destroyed with it.
TEST(TextFragmentArrays, CopyAndDestroyEachFragment) {
  const int32_t before = UniformTextFragment::liveCount();
  {
    Arr<UniformTextFragment> fragments;
    // The temporary fragment is destroyed at the end of the statement, so only the array's own
    // copy stays in the count.
    fragments.appendOne(UniformTextFragment(AString(L"plain"), false, false), 2);
    fragments.appendOne(UniformTextFragment(AString(L"bold"), true, false), 2);
    const Arr<UniformTextFragment> copy(fragments);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(std::wstring(copy[1].getText().astr()), L"bold");
    EXPECT_TRUE(copy[1].isBold());
    // Two fragments in each of the two arrays make four; arrays sharing their elements would show
    // only two.
    EXPECT_EQ(UniformTextFragment::liveCount(), before + 4);
  }
  // Both arrays have ended with the block, and each must have destroyed its two fragments for the
  // count to return to where it began.
  EXPECT_EQ(UniformTextFragment::liveCount(), before);
}

}  // namespace
