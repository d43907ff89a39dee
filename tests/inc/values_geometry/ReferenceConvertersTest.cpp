// The converters of the sibling libraries' and database classes: the reference rule, and what
// comes back from native code (borrowed, owned, copied, cloned).

#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIBoundedSpaceProxyTypeConverter.h"
#include "inc/APIControlledConstDocAccessProxyTypeConverter.h"
#include "inc/APICopyPasteOptionsProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIDGNImportOptionsProxyTypeConverter.h"
#include "inc/APIDWGImportOptionsProxyTypeConverter.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "inc/APIExternalResourceReferenceProxyTypeConverter.h"
#include "inc/APIFormatOptionsProxyTypeConverter.h"
#include "inc/APIGArcProxyTypeConverter.h"
#include "inc/APIGBRepProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APIGEdgeProxyTypeConverter.h"
#include "inc/APIGLineProxyTypeConverter.h"
#include "inc/APIGNodeProxyTypeConverter.h"
#include "inc/APIGRenderSettingsProxyTypeConverter.h"
#include "inc/APIImportOptions3DMProxyTypeConverter.h"
#include "inc/APILinkLoadResultProxyTypeConverter.h"
#include "inc/APIModelPathProxyTypeConverter.h"
#include "inc/APIOBJImportOptionsProxyTypeConverter.h"
#include "inc/APIOutlineProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "inc/APIPlexaTypeIdProxyTypeConverter.h"
#include "inc/APIPointCloudFilterProxyTypeConverter.h"
#include "inc/APIPointCollectionProxyTypeConverter.h"
#include "inc/APISATImportOptionsProxyTypeConverter.h"
#include "inc/APISKPImportOptionsProxyTypeConverter.h"
#include "inc/APISTEPImportOptionsProxyTypeConverter.h"
#include "inc/APISTLImportOptionsProxyTypeConverter.h"
#include "inc/APIScheduleItemProxyTypeConverter.h"
#include "inc/APITableCellCombinedParameterDataProxyTypeConverter.h"
#include "inc/APITableCellStyleProxyTypeConverter.h"
#include "inc/APITableDataProxyTypeConverter.h"
#include "inc/APITrfProxyTypeConverter.h"
#include "inc/APIViewportProxyTypeConverter.h"

#include "ConverterTestSupport.h"

#include <foundation/InternalAPITypeMap.h>

#include <type_traits>
#include "support/ThrowSites.h"

namespace {

using namespace convtest;
using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;

alignas(64) unsigned char g_sentinel[64];
// Gives the same address whatever N is, so a result converted to const void* can be compared
// directly with g_sentinel. The pointer must never be dereferenced, since no N lives there.
template <class N>
N* sentinel() {
  return reinterpret_cast<N*>(g_sentinel);
}

// ---- Managed to native: the reference rule and the lent object -----------------------------------

struct RefCase {
  // The converter's kName, optionally followed by a suffix that must begin with a space: the null
  // test cuts the name at the first space to get back the converter's identity.
  std::string name;
  // Line in the converter's header that a rejected null must report. With a value of 0 or below,
  // expectIdentity only requires the reported line to be positive.
  int line;
  // Converts a null into a pointer variable holding the sentinel and returns what it holds then.
  std::function<const void*(const ArgDescriptor*)> convertNull;
  // A live proxy lends its object; once disposed or dead, its accessor's failure passes.
  std::function<void()> lendsThenFails;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the struct
// would show up as a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const RefCase& c) {
  return os << c.name;
}

// M and N are named by the caller because N cannot be deduced from the untyped object pointer, and
// N picks the overload under test. The output starts as null, so a converter that writes nothing
// fails the comparison with a real object.
template <class M, class N>
void expectLends(const clr::Ref<M>& proxy, const void* object) {
  N* out = nullptr;
  InternalAPITypeConverter::ManagedToNative(proxy, &out, &kRejectNull);
  EXPECT_EQ(static_cast<const void*>(out), object);
}

// The proxy reference itself is not null here, so the descriptor's null rule does not apply.
// Passing kAllowNull makes that plain: an exception must come from reaching the native object. The
// output must still hold the sentinel, which means the converter has to obtain the object before
// it writes.
template <class M, class N>
void expectAccessorFails(const clr::Ref<M>& proxy) {
  N* out = sentinel<N>();
  EXPECT_THROW(InternalAPITypeConverter::ManagedToNative(proxy, &out, &kAllowNull),
               InvalidObjectExceptionProxy);
  EXPECT_EQ(out, sentinel<N>());
}

// Conv supplies only the name and the header path, while M and N select the overload that runs.
// The path is built as "inc/<kName>.h", the same form expectIdentity compares with when it is
// given the folder "inc".
template <class Conv, class M, class N>
RefCase refCase(std::string suffix, std::function<void()> lendsThenFails) {
  const std::string header = "inc/" + std::string(Conv::kName) + ".h";
  return {std::string(Conv::kName) + suffix, throwsites::nullThrowLine(header),
          [](const ArgDescriptor* d) -> const void* {
            // Each call starts from a fresh sentinel, so results do not depend on the order of
            // calls. When the null is rejected the exception leaves before the return; otherwise
            // the caller sees null if the converter wrote it, or the sentinel if it did not.
            N* out = sentinel<N>();
            InternalAPITypeConverter::ManagedToNative(clr::Ref<M>(), &out, d);
            return out;
          },
          std::move(lendsThenFails)};
}

// A proxy that owns a new object of its class, disposed after the lending.
template <class Conv, class M, class N, bool OneArgument = false>
RefCase standalone() {
  using T = std::remove_const_t<N>;
  // The suffix keeps the two rows of one converter apart, for example Pick and const Pick, because
  // GoogleTest needs a distinct name for each case.
  return refCase<Conv, M, N>(std::is_const_v<N> ? " const" : "", [] {
    // Created as T, which is N without const, since the proxy constructor is given a mutable
    // object even when the conversion asks for a const pointer. Once the proxy has it, the test
    // must not delete it.
    T* object = new T();
    // Declared empty because the constructor is picked at compile time: OneArgument is for a proxy
    // class built from the object alone. The branch not taken is discarded for that instantiation,
    // so M needs to support only one of the two forms.
    clr::Ref<M> proxy;
    if constexpr (OneArgument)
      proxy = clr::gcnew<M>(object);
    else
      proxy = clr::gcnew<M>(object, true);
    // The address comparison has to come before Dispose; afterwards the raw pointer may refer to a
    // deleted object, and only the proxy is used.
    expectLends<M, N>(proxy, object);
    proxy->Dispose();
    expectAccessorFails<M, N>(proxy);
  });
}

// An element proxy lends the document's element and fails once the document deleted it.
template <class Conv, class M, class T>
RefCase element() {
  // Here the native object dies while its proxy stays undisposed, unlike in standalone(), where
  // the proxy is the one being disposed. The document owns the element, so the proxy is built
  // without an ownership flag.
  return refCase<Conv, M, T>("", [] {
    ADocument document(AString(L"Project"));
    T* object = document.create<T>();
    auto proxy = clr::gcnew<M>(object);
    expectLends<M, T>(proxy, object);
    // The id is read while the element still exists; object must not be touched after this line.
    // If the deletion fails, the assertion leaves the lambda, as the accessor would then have no
    // reason to throw.
    ASSERT_TRUE(document.deleteElement(object->getId()));
    expectAccessorFails<M, T>(proxy);
  });
}

// Building the list looks up the throw lines but creates no document, proxy or native object;
// those appear only when a test calls a stored function. To add a converter, use standalone() for
// an object the proxy can own, element() for one a document owns, and refCase() directly for
// anything else.
std::vector<RefCase> refCases() {
  return {
      refCase<APIADocumentProxyTypeConverter, DocumentProxy, ADocument>(
          "",
          [] {
            // The document is a local declared before its proxy, so it outlives it. Dispose has to
            // end the proxy's access without destroying the document, which the scope still owns.
            ADocument document(AString(L"Project"));
            auto proxy = clr::gcnew<DocumentProxy>(&document);
            expectLends<DocumentProxy, ADocument>(proxy, &document);
            proxy->Dispose();
            expectAccessorFails<DocumentProxy, ADocument>(proxy);
          }),
      refCase<APIControlledConstDocAccessProxyTypeConverter, DocumentProxy, ControlledConstDocAccess>(
          "",
          [] {
            ADocument document(AString(L"Project"));
            auto proxy = clr::gcnew<DocumentProxy>(&document);
            // The converter yields an access object rather than the document itself, so
            // expectLends, which compares addresses, does not fit. The check goes through the
            // access object to the document it reaches instead.
            ControlledConstDocAccess* access = nullptr;
            InternalAPITypeConverter::ManagedToNative(proxy, &access, &kRejectNull);
            ASSERT_TRUE(access);
            EXPECT_EQ(&access->getDocument(), &document);
            proxy->Dispose();
            expectAccessorFails<DocumentProxy, ControlledConstDocAccess>(proxy);
          }),
      element<APIElementProxyTypeConverter, ElementProxy, Element>(),
      element<APIDBViewProxyTypeConverter, ViewProxy, DBView>(),
      element<APIViewportProxyTypeConverter, ViewportProxy, Viewport>(),
      standalone<APIBoundedSpaceProxyTypeConverter, BoundingBoxXYZProxy, BoundedSpace>(),
      standalone<APICopyPasteOptionsProxyTypeConverter, CopyPasteOptionsProxy, CopyPasteOptions>(),
      standalone<APIDGNImportOptionsProxyTypeConverter, DGNImportOptionsProxy, DGNImportOptions>(),
      standalone<APIDWGImportOptionsProxyTypeConverter, DWGImportOptionsProxy, DWGImportOptions>(),
      standalone<APIImportOptions3DMProxyTypeConverter, ImportOptions3DMProxy, ImportOptions3DM>(),
      standalone<APIOBJImportOptionsProxyTypeConverter, OBJImportOptionsProxy, OBJImportOptions>(),
      standalone<APISATImportOptionsProxyTypeConverter, SATImportOptionsProxy, SATImportOptions>(),
      standalone<APISKPImportOptionsProxyTypeConverter, SKPImportOptionsProxy, SKPImportOptions>(),
      standalone<APISTEPImportOptionsProxyTypeConverter, STEPImportOptionsProxy, STEPImportOptions>(),
      standalone<APISTLImportOptionsProxyTypeConverter, STLImportOptionsProxy, STLImportOptions>(),
      standalone<APIExternalResourceReferenceProxyTypeConverter, ExternalResourceReferenceProxy,
                 ExternalResourceReference>(),
      standalone<APIFormatOptionsProxyTypeConverter, FormatOptionsProxy, FormatOptions>(),
      standalone<APIGRenderSettingsProxyTypeConverter, RenderingSettingsProxy, GRenderSettings, true>(),
      standalone<APIPickProxyTypeConverter, ReferenceProxy, Pick>(),
      standalone<APIPickProxyTypeConverter, ReferenceProxy, const Pick>(),
      standalone<APIPlaneProxyTypeConverter, PlaneProxy, Plane>(),
      standalone<APIPlexaTypeIdProxyTypeConverter, PlexaTypeIdProxy, PlexaTypeId>(),
      standalone<APIPointCloudFilterProxyTypeConverter, PointCloudFilterProxy, PointCloudFilter>(),
      standalone<APITableCellCombinedParameterDataProxyTypeConverter, TableCellCombinedParameterDataProxy,
                 TableCellCombinedParameterData>(),
      standalone<APITableCellStyleProxyTypeConverter, TableCellStyleProxy, TableCellStyle>(),
      standalone<APITrfProxyTypeConverter, TransformProxy, Trf>(),
      standalone<APICurveLoopProxyTypeConverter, CurveLoopProxy, CurveLoop>(),
      standalone<APIGArcProxyTypeConverter, ArcProxy, GArc>(),
      standalone<APIGArcProxyTypeConverter, ArcProxy, const GArc>(),
      standalone<APIGCurveProxyTypeConverter, CurveProxy, GCurve>(),
      standalone<APIGCurveProxyTypeConverter, CurveProxy, const GCurve>(),
      standalone<APIGLineProxyTypeConverter, LineProxy, GLine>(),
      standalone<APIGLineProxyTypeConverter, LineProxy, const GLine>(),
      standalone<APIGNodeProxyTypeConverter, GeometryObjectProxy, GNode>(),
      standalone<APIGNodeProxyTypeConverter, GeometryObjectProxy, const GNode>(),
      standalone<APIGBRepProxyTypeConverter, SolidProxy, const GBRep>(),
      standalone<APIGEdgeProxyTypeConverter, EdgeProxy, const GEdge>(),
  };
}

class ReferenceRule : public ::testing::TestWithParam<RefCase> {};

// Runs the same null through three descriptors: one that rejects it must cause a throw, one that
// allows it must have null written, and no descriptor at all must leave the variable as it was.
TEST_P(ReferenceRule, NullIsRejectedWrittenAsNullOrLeftByTheDescriptor) {
  const RefCase& c = GetParam();
  const void* kept = g_sentinel;
  // For a name without a space, find returns npos and substr keeps the whole text; for a name
  // ending in " const" the suffix is dropped, so both rows of a converter expect the same
  // identity.
  expectRejectedNull([&] { EXPECT_EQ(c.convertNull(&kRejectNull), kept) << "written before the check"; },
                     c.name.substr(0, c.name.find(' ')), "inc", c.line);
  // The sentinel was in the variable beforehand, so a null result shows that the converter really
  // wrote it.
  EXPECT_EQ(c.convertNull(&kAllowNull), nullptr);
  // With a null descriptor there is neither a throw nor a write, so a caller's default value
  // survives.
  EXPECT_EQ(c.convertNull(nullptr), kept);
}

TEST_P(ReferenceRule, ALiveProxyLendsItsObjectAndADisposedOneFailsInItsAccessor) {
  // A fatal assertion inside the stored function returns only from that function, not from this
  // test, so any statement added after this call would still run.
  GetParam().lendsThenFails();
}

// Test names may hold only letters, digits and underscores, so a space from the " const" suffix
// becomes an underscore. The result has to stay unique across the list.
INSTANTIATE_TEST_SUITE_P(Converters, ReferenceRule, ::testing::ValuesIn(refCases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

// ---- Native to managed ---------------------------------------------------------------------------

TEST(NativeToManaged, NullPointersAndEmptyOwnersGiveNull) {
  // Takes a callable that makes its own source and proxy reference, so one helper serves unrelated
  // proxy classes and no state passes from one check to the next.
  auto isNull = [](auto convert) {
    auto out = convert();
    return !out;
  };
  EXPECT_TRUE(isNull([] {
    clr::Ref<ElementProxy> o = nullptr;
    // The cast gives the null a static type; a bare nullptr would not say which overload is meant.
    InternalAPITypeConverter::NativeToManaged(static_cast<Element*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<DocumentProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<ADocument*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<ViewProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<DBView*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<CurveProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<GCurve*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<SolidProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<GBRep*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<PointCloudFilterProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<PointCloudFilter*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<TableDataProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<TableData*>(nullptr), o);
    return o;
  }));
  // From here on the null pointers are to const sources, the form used by several classes whose
  // objects are copied or cloned rather than borrowed.
  EXPECT_TRUE(isNull([] {
    clr::Ref<FormatOptionsProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const FormatOptions*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<PlexaTypeIdProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const PlexaTypeId*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<OutlineProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const Outline*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<RenderingSettingsProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const GRenderSettings*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<TableCellStyleProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const TableCellStyle*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    clr::Ref<TableCellCombinedParameterDataProxy> o;
    InternalAPITypeConverter::NativeToManaged(static_cast<const TableCellCombinedParameterData*>(nullptr), o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    // The owner is a named variable because the conversion takes over its content and leaves it
    // empty. An owner that is empty from the start has nothing to hand over and must give a null
    // proxy.
    Owner<GCurve> n;
    clr::Ref<CurveProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<GNode> n;
    clr::Ref<GeometryObjectProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<Plane> n;
    clr::Ref<PlaneProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<CurveLoop> n;
    clr::Ref<CurveLoopProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<ModelPath> n;
    clr::Ref<ModelPathProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<Trf> n;
    clr::Ref<TransformProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<Pick> n;
    clr::Ref<ReferenceProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<BoundedSpace> n;
    clr::Ref<BoundingBoxXYZProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<PointCollection> n;
    clr::Ref<PointCollectionProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<ScheduleItem> n;
    clr::Ref<ScheduleItemProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
  EXPECT_TRUE(isNull([] {
    Owner<LinkLoadResult> n;
    clr::Ref<LinkLoadResultProxy> o;
    InternalAPITypeConverter::NativeToManaged(n, o);
    return o;
  }));
}

TEST(NativeToManaged, BorrowedObjectsGetANewProxyOfTheirMostSpecificClassEachTime) {
  ADocument document(AString(L"Project"));
  Element* element = document.create<Element>();
  DBView* view = document.create<DBView>(AString(L"Level 1"));

  // Two conversions of one element show that proxies are not cached: the references differ, yet
  // both lead to the same native object. Code that compares proxies by reference therefore cannot
  // conclude that the elements differ.
  clr::Ref<ElementProxy> first, second, viewAsElement;
  InternalAPITypeConverter::NativeToManaged(element, first);
  InternalAPITypeConverter::NativeToManaged(element, second);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->getNativeObjectAsElement(), element);
  EXPECT_EQ(second->getNativeObjectAsElement(), element);
  // The static type is Element but the object is a DBView, so getting a ViewProxy shows that the
  // proxy class follows the runtime class, not the pointer type.
  InternalAPITypeConverter::NativeToManaged(static_cast<Element*>(view), viewAsElement);
  EXPECT_TRUE(viewAsElement.as<ViewProxy>());

  clr::Ref<ViewProxy> viewProxy;
  InternalAPITypeConverter::NativeToManaged(view, viewProxy);
  EXPECT_EQ(viewProxy->getNativeObjectAsDBView(), view);

  clr::Ref<DocumentProxy> documentProxy;
  InternalAPITypeConverter::NativeToManaged(&document, documentProxy);
  EXPECT_EQ(documentProxy->getNativeObjectAsADocument(), &document);

  // Geometry: borrowed, so releasing the proxies leaves every node alive.
  GLine line(XYZ(0, 0, 0), XYZ(1, 0, 0));
  PointCloudFilter filter;
  TableData table(3, 4);
  // Read after the line exists, so the line is part of the baseline. A proxy that wrongly deleted
  // it would leave the count one lower.
  const int32_t nodes = GNode::liveCount();
  {
    clr::Ref<CurveProxy> curve;
    // Cast to the base so that the GCurve overload runs; the LineProxy expected next has to come
    // from the object's runtime class.
    InternalAPITypeConverter::NativeToManaged(static_cast<GCurve*>(&line), curve);
    EXPECT_TRUE(curve.as<LineProxy>());
    EXPECT_EQ(curve->getNativeObjectAsGCurve(), &line);
    clr::Ref<PointCloudFilterProxy> filterProxy;
    InternalAPITypeConverter::NativeToManaged(&filter, filterProxy);
    EXPECT_EQ(filterProxy->getNativeObjectAsPointCloudFilter(), &filter);
    clr::Ref<TableDataProxy> tableProxy;
    InternalAPITypeConverter::NativeToManaged(&table, tableProxy);
    EXPECT_EQ(tableProxy->getNativeObjectAsTableData(), &table);
    // These proxies do not own their objects, so Dispose may only detach them. All three sources
    // are locals, and deleting one here would be undefined behaviour.
    curve->Dispose();
    filterProxy->Dispose();
    tableProxy->Dispose();
  }
  // The proxy references went out of scope above. Any release left to finalizers must finish
  // before the count is read, or the comparison would depend on timing.
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GNode::liveCount(), nodes);
}

// A curve class whose registered proxy is not a curve proxy. The proxy owns what it is given
// owned, so a dropped owning proxy still releases its object.
class ConvTestStrangeCurve : public GCurve {
  A_DECLARE_RUNTIME_CLASS(ConvTestStrangeCurve)
};
A_DEFINE_RUNTIME_CLASS(ConvTestStrangeCurve, GCurve);

// Derives straight from clr::Object, so a cast to CurveProxy or GeometryObjectProxy finds no match
// and the converters end up with null.
class StrangeProxy : public clr::Object {
 public:
  StrangeProxy(ConvTestStrangeCurve* curve, bool owned) noexcept : m_curve(curve), m_owned(owned) {}
  // Deletes only when the proxy was created as owner. The borrowed curve in the test below lives
  // on the stack and must not be deleted.
  ~StrangeProxy() override {
    if (m_owned) delete m_curve;
  }

 private:
  ConvTestStrangeCurve* m_curve;
  bool m_owned;
};

// The cast from void* does no checking, so this factory is valid only for the exact class it is
// registered under.
clr::Ref<clr::Object> createStrange(void* native, bool owned) {
  return clr::gcnew<StrangeProxy>(static_cast<ConvTestStrangeCurve*>(native), owned);
}
// Registers the factory during static initialization, ahead of the tests. Objects in one source
// file are initialized in the order they are written, so keep this below the runtime class
// definition it refers to.
const InternalAPIMapsInitializer s_strange(ConvTestStrangeCurve::s_GetARunTimeClass(), &createStrange);

TEST(NativeToManaged, AProxyOfAnotherClassGivesNull) {
  // Four nodes are created in the scope below: the borrowed curve, the one owned by the stale
  // proxy and two handed over by owners. The final count matches only if each is released exactly
  // once; a leak raises it and a double release lowers it.
  const int32_t nodes = GNode::liveCount();
  {
    ConvTestStrangeCurve borrowed;
    clr::Ref<CurveProxy> curve = clr::gcnew<CurveProxy>(new GCurve(), true);  // stale value
    InternalAPITypeConverter::NativeToManaged(static_cast<GCurve*>(&borrowed), curve);
    EXPECT_FALSE(curve);

    Owner<GCurve> owner(new ConvTestStrangeCurve());
    // The object moves into the new proxy before that proxy turns out to be of the wrong class.
    // The owner is therefore empty although the result is null, and the dropped StrangeProxy has
    // to do the deleting.
    InternalAPITypeConverter::NativeToManaged(owner, curve);
    EXPECT_FALSE(curve);
    EXPECT_FALSE(owner) << "the dropped proxy took the object";
    // Repeats the hand-over through the GNode converter, which casts to a different proxy class.
    Owner<GNode> nodeOwner(new ConvTestStrangeCurve());
    clr::Ref<GeometryObjectProxy> node;
    InternalAPITypeConverter::NativeToManaged(nodeOwner, node);
    EXPECT_FALSE(node);
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GNode::liveCount(), nodes) << "each dropped proxy released its object once";
}

// ---- Ownership: handed over, copied, cloned --------------------------------------------------------

// Live instances of one native class, and the check that a conversion left exactly `extra`.
template <class T>
struct Live {
  // Taken when the Live object is constructed, so the place of its declaration decides which
  // instances belong to the baseline.
  int32_t before = T::liveCount();
  // Checks an exact difference, so leaks and surplus releases both fail. For a base class such as
  // GNode the count covers derived objects too.
  void expect(int32_t extra) const { EXPECT_EQ(T::liveCount(), before + extra) << typeid(T).name(); }
};

// The counters stand outside the inner scope, so they can be checked once while the proxies are
// alive and again after all of them are gone. Plane, path, transform and box have no counter here;
// they are checked by content, address or emptied owner.
TEST(NativeToManaged, AnOwnerIsEmptiedIntoAProxyThatReleasesTheObjectOnce) {
  Live<GNode> nodes;
  Live<Pick> picks;
  Live<PointCollection> points;
  Live<ScheduleItem> items;
  Live<LinkLoadResult> results;
  {
    Owner<GCurve> curveOwner(new GLine(XYZ(0, 0, 0), XYZ(0, 1, 0)));
    // Saved beforehand because the owner is empty after the conversion. The later comparison shows
    // that the very same object moved into the proxy, not a copy.
    GCurve* curve = curveOwner.get();
    clr::Ref<CurveProxy> curveProxy;
    InternalAPITypeConverter::NativeToManaged(curveOwner, curveProxy);
    EXPECT_FALSE(curveOwner);
    EXPECT_TRUE(curveProxy.as<LineProxy>());
    EXPECT_EQ(curveProxy->getNativeObjectAsGCurve(), curve);

    Owner<GNode> nodeOwner(new GBRep(1.0));
    clr::Ref<GeometryObjectProxy> nodeProxy;
    InternalAPITypeConverter::NativeToManaged(nodeOwner, nodeProxy);
    EXPECT_TRUE(nodeProxy.as<SolidProxy>());

    // Built through a unique_ptr so that the curve can be appended first; release() then passes
    // sole ownership to the Owner. The appended line belongs to the loop and is the third node
    // counted below.
    auto loop = std::make_unique<CurveLoop>();
    loop->append(std::make_unique<GLine>());
    Owner<CurveLoop> loopOwner(loop.release());
    clr::Ref<CurveLoopProxy> loopProxy;
    InternalAPITypeConverter::NativeToManaged(loopOwner, loopProxy);
    EXPECT_EQ(loopProxy->getNativeObjectAsCurveLoop()->size(), 1);

    Owner<Plane> planeOwner(new Plane(XYZ(0, 0, 1), XYZ(0, 0, 1)));
    clr::Ref<PlaneProxy> planeProxy;
    InternalAPITypeConverter::NativeToManaged(planeOwner, planeProxy);
    EXPECT_EQ(planeProxy->getNativeObjectAsPlane()->getOrigin(), XYZ(0, 0, 1));

    Owner<ModelPath> pathOwner(new ModelPath(AString(L"C:\\model.zpo")));
    clr::Ref<ModelPathProxy> pathProxy;
    InternalAPITypeConverter::NativeToManaged(pathOwner, pathProxy);
    EXPECT_EQ(std::wstring(pathProxy->getNativeObjectAsModelPath()->getPath().astr()), L"C:\\model.zpo");

    Owner<Trf> trfOwner(new Trf(Trf::translation(XYZ(1, 2, 3))));
    Trf* trf = trfOwner.get();
    clr::Ref<TransformProxy> trfProxy;
    InternalAPITypeConverter::NativeToManaged(trfOwner, trfProxy);
    EXPECT_EQ(trfProxy->getNativeObjectAsTrf(), trf) << "a transform is never copied";

    Owner<BoundedSpace> boxOwner(new BoundedSpace(XYZ(0, 0, 0), XYZ(1, 1, 1)));
    clr::Ref<BoundingBoxXYZProxy> boxProxy;
    InternalAPITypeConverter::NativeToManaged(boxOwner, boxProxy);
    EXPECT_FALSE(boxOwner);

    Owner<Pick> pickOwner(new Pick(ElementId(3), 1));
    clr::Ref<ReferenceProxy> pickProxy;
    InternalAPITypeConverter::NativeToManaged(pickOwner, pickProxy);
    Owner<PointCollection> pointsOwner(new PointCollection({XYZ(1, 1, 1)}));
    clr::Ref<PointCollectionProxy> pointsProxy;
    InternalAPITypeConverter::NativeToManaged(pointsOwner, pointsProxy);
    Owner<ScheduleItem> itemOwner(new ScheduleItem(ElementId(4), 2));
    clr::Ref<ScheduleItemProxy> itemProxy;
    InternalAPITypeConverter::NativeToManaged(itemOwner, itemProxy);
    Owner<LinkLoadResult> resultOwner(new LinkLoadResult(ElementId(5), 0));
    clr::Ref<LinkLoadResultProxy> resultProxy;
    InternalAPITypeConverter::NativeToManaged(resultOwner, resultProxy);
    EXPECT_FALSE(pickOwner || pointsOwner || itemOwner || resultOwner);
    EXPECT_EQ(itemProxy->getNativeObjectAsScheduleItem()->getRow(), 2);
    EXPECT_EQ(resultProxy->getNativeObjectAsLinkLoadResult()->getLinkTypeId(), ElementId(5));

    nodes.expect(3);  // the line, the solid and the loop's line
    picks.expect(1);
    points.expect(1);
    items.expect(1);
    results.expect(1);

    // Some released by Dispose (a second Dispose releases nothing), the rest by the finalizer.
    curveProxy->Dispose();
    curveProxy->Dispose();
    pickProxy->Dispose();
    itemProxy->Dispose();
    // Three nodes less the disposed line leaves two. A second release of the line would have
    // brought the count down to one.
    nodes.expect(2);
    picks.expect(0);
  }
  clr::GC::WaitForPendingFinalizers();
  nodes.expect(0);
  picks.expect(0);
  points.expect(0);
  items.expect(0);
  results.expect(0);
}

TEST(NativeToManaged, CopiesAndClonesAreIndependentOfTheirSource) {
  Live<FormatOptions> formats;
  Live<PlexaTypeId> typeIds;
  Live<GRenderSettings> settings;
  Live<TableCellStyle> styles;
  Live<TableCellCombinedParameterData> parameters;
  Live<GNode> nodes;
  {
    FormatOptions format(PlexaTypeId(AString(L"zarpo.unit:meters-1.0")), 0.5);
    GBRep solid(2.0);
    PlexaTypeId typeId(AString(L"zarpo.spec:length-1.0"));
    Outline outline(UV(0, 0), UV(2, 3));
    GRenderSettings setting;
    setting.setQualityLevel(2);
    TableCellStyle style;
    style.setTextSize(0.25);
    TableCellCombinedParameterData parameter;
    parameter.setPrefix(AString(L"<"));
    // A second baseline, taken once the sources exist. The format and typeId hold type ids of
    // their own, and starting here leaves only those made by the conversions to be counted.
    Live<PlexaTypeId> typeIdsWithSources;

    clr::Ref<FormatOptionsProxy> formatProxy;
    InternalAPITypeConverter::NativeToManaged(&format, formatProxy);
    clr::Ref<PlexaTypeIdProxy> typeIdProxy;
    // A named pointer variable lets the test see that converting from a raw pointer neither clears
    // nor redirects it, in contrast to an Owner, which is emptied.
    PlexaTypeId* typeIdVariable = &typeId;
    APIPlexaTypeIdProxyTypeConverter::NativeToManaged(typeIdVariable, typeIdProxy);
    EXPECT_EQ(typeIdVariable, &typeId);
    clr::Ref<OutlineProxy> outlineProxy;
    InternalAPITypeConverter::NativeToManaged(&outline, outlineProxy);
    clr::Ref<RenderingSettingsProxy> settingProxy;
    InternalAPITypeConverter::NativeToManaged(&setting, settingProxy);
    clr::Ref<TableCellStyleProxy> styleProxy;
    InternalAPITypeConverter::NativeToManaged(&style, styleProxy);
    clr::Ref<TableCellCombinedParameterDataProxy> parameterProxy;
    TableCellCombinedParameterData* parameterVariable = &parameter;
    APITableCellCombinedParameterDataProxyTypeConverter::NativeToManaged(parameterVariable, parameterProxy);
    EXPECT_EQ(parameterVariable, &parameter);
    clr::Ref<SolidProxy> solidProxy;
    // A solid given by raw pointer is copied, while the curve in the borrowing test keeps its
    // address; the rule depends on the class, not on how the source is passed.
    InternalAPITypeConverter::NativeToManaged(&solid, solidProxy);

    // A private copy holding the source's values, which changes alone.
    FormatOptions* formatCopy = formatProxy->getNativeObjectAsFormatOptions();
    // Fatal, because the next lines change the copy: if it were the source itself, those edits
    // would alter the object being compared against.
    ASSERT_NE(formatCopy, &format);
    EXPECT_EQ(formatCopy->getAccuracy(), 0.5);
    formatCopy->setAccuracy(0.125);
    EXPECT_EQ(format.getAccuracy(), 0.5);

    EXPECT_NE(typeIdProxy->getNativeObjectAsPlexaTypeId(), &typeId);
    EXPECT_TRUE(*typeIdProxy->getNativeObjectAsPlexaTypeId() == typeId);

    EXPECT_NE(outlineProxy->getNativeObjectAsOutline(), &outline);
    EXPECT_EQ(outlineProxy->getNativeObjectAsOutline()->getMax(), UV(2, 3));

    GRenderSettings* settingClone = settingProxy->getNativeObjectAsGRenderSettings();
    ASSERT_NE(settingClone, &setting);
    settingClone->setQualityLevel(4);
    EXPECT_EQ(setting.getQualityLevel(), 2);

    TableCellStyle* styleClone = styleProxy->getNativeObjectAsTableCellStyle();
    ASSERT_NE(styleClone, &style);
    styleClone->setTextSize(1.0);
    EXPECT_EQ(style.getTextSize(), 0.25);

    TableCellCombinedParameterData* parameterClone =
        parameterProxy->getNativeObjectAsTableCellCombinedParameterData();
    ASSERT_NE(parameterClone, &parameter);
    parameterClone->setPrefix(AString(L">"));
    EXPECT_EQ(std::wstring(parameter.getPrefix().astr()), L"<");

    EXPECT_NE(solidProxy->getNativeObjectAsConstGBRep(), &solid);
    EXPECT_EQ(solidProxy->getNativeObjectAsConstGBRep()->getVolume(), 2.0);

    // One copy per proxy (the format's copy holds a type id of its own).
    formats.expect(2);
    // One is the copy behind typeIdProxy, the other sits inside the format's copy. For the
    // remaining classes the two are the local source and its single copy, as their baselines
    // precede the sources.
    typeIdsWithSources.expect(2);
    settings.expect(2);
    styles.expect(2);
    parameters.expect(2);
    nodes.expect(2);

    // Each of these disposals removes one copy, taking the count from 2 to 1, and the one left is
    // the local source.
    formatProxy->Dispose();
    settingProxy->Dispose();
    solidProxy->Dispose();
    formats.expect(1);
    settings.expect(1);
    nodes.expect(1);
    EXPECT_EQ(format.getAccuracy(), 0.5) << "the source outlives its copy";
  }
  // By now the sources have left scope as well, and the remaining proxies are released by
  // finalizers. The baselines predate the sources, so zero covers both the originals and their
  // copies.
  clr::GC::WaitForPendingFinalizers();
  formats.expect(0);
  typeIds.expect(0);
  settings.expect(0);
  styles.expect(0);
  parameters.expect(0);
  nodes.expect(0);
}

}  // namespace
