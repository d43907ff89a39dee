// Proxies that hold one native object: an owned object is deleted exactly once, whether the proxy
// is disposed (then dropped) or only dropped and finalized; a borrowed one is never deleted; the
// accessor gives the live object and fails once the proxy was disposed.

#include <basekitapi/FormatOptionsProxy.h>
#include <basekitapi/PlexaTypeIdProxy.h>
#include <dbapi/CopyPasteOptionsProxy.h>
#include <dbapi/DGNImportOptionsProxy.h>
#include <dbapi/DWGImportOptionsProxy.h>
#include <dbapi/ExternalResourceReferenceProxy.h>
#include <dbapi/ImportOptions3DMProxy.h>
#include <dbapi/LinkLoadResultProxy.h>
#include <dbapi/OBJImportOptionsProxy.h>
#include <dbapi/SATImportOptionsProxy.h>
#include <dbapi/SKPImportOptionsProxy.h>
#include <dbapi/STEPImportOptionsProxy.h>
#include <dbapi/STLImportOptionsProxy.h>
#include <dbapi/ScheduleItemProxy.h>
#include <dbapi/TableCellCombinedParameterDataProxy.h>
#include <dbapi/TableCellStyleProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <geomkitapi/SolidProxy.h>
#include <renderkitapi/RenderingSettingsProxy.h>
#include <scancloudapi/PointCollectionProxy.h>

#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;

// Builds the traits struct that the typed tests run on. ACCESSOR and COUNT are pasted in as names
// and called, while #N turns the native class name into the text expected in the disposed message.
// Returning const void* lets const and non-const accessors share one signature.
#define OWNED_CASE(P, N, ACCESSOR, COUNT)                                              \
  struct P##Case {                                                                     \
    using Proxy = P;                                                                   \
    using Native = N;                                                                  \
    static constexpr const char* nativeName = #N;                                      \
    static Ref<P> make(N* object, bool owned) { return clr::gcnew<P>(object, owned); } \
    static const void* access(const Ref<P>& proxy) { return proxy->ACCESSOR(); }       \
    static int32_t live() { return COUNT(); }                                          \
  };

// N must be default constructible, since the typed tests create it with no arguments. It is also
// the name the failure message must carry, so ReferenceProxy is paired with Pick. LineProxy and
// SolidProxy both count through GNode, which works because the tests compare differences and not
// totals.
OWNED_CASE(PlexaTypeIdProxy, PlexaTypeId, getNativeObjectAsPlexaTypeId, PlexaTypeId::liveCount)
OWNED_CASE(FormatOptionsProxy, FormatOptions, getNativeObjectAsFormatOptions, FormatOptions::liveCount)
OWNED_CASE(CopyPasteOptionsProxy, CopyPasteOptions, getNativeObjectAsCopyPasteOptions,
           CopyPasteOptions::liveCount)
OWNED_CASE(ExternalResourceReferenceProxy, ExternalResourceReference,
           getNativeObjectAsExternalResourceReference, ExternalResourceReference::liveCount)
OWNED_CASE(TableCellStyleProxy, TableCellStyle, getNativeObjectAsTableCellStyle, TableCellStyle::liveCount)
OWNED_CASE(TableCellCombinedParameterDataProxy, TableCellCombinedParameterData,
           getNativeObjectAsTableCellCombinedParameterData, TableCellCombinedParameterData::liveCount)
OWNED_CASE(ScheduleItemProxy, ScheduleItem, getNativeObjectAsScheduleItem, ScheduleItem::liveCount)
OWNED_CASE(LinkLoadResultProxy, LinkLoadResult, getNativeObjectAsLinkLoadResult, LinkLoadResult::liveCount)
OWNED_CASE(DGNImportOptionsProxy, DGNImportOptions, getNativeObjectAsDGNImportOptions,
           DGNImportOptions::liveCount)
OWNED_CASE(DWGImportOptionsProxy, DWGImportOptions, getNativeObjectAsDWGImportOptions,
           DWGImportOptions::liveCount)
OWNED_CASE(ImportOptions3DMProxy, ImportOptions3DM, getNativeObjectAsImportOptions3DM,
           ImportOptions3DM::liveCount)
OWNED_CASE(OBJImportOptionsProxy, OBJImportOptions, getNativeObjectAsOBJImportOptions,
           OBJImportOptions::liveCount)
OWNED_CASE(SATImportOptionsProxy, SATImportOptions, getNativeObjectAsSATImportOptions,
           SATImportOptions::liveCount)
OWNED_CASE(SKPImportOptionsProxy, SKPImportOptions, getNativeObjectAsSKPImportOptions,
           SKPImportOptions::liveCount)
OWNED_CASE(STEPImportOptionsProxy, STEPImportOptions, getNativeObjectAsSTEPImportOptions,
           STEPImportOptions::liveCount)
OWNED_CASE(STLImportOptionsProxy, STLImportOptions, getNativeObjectAsSTLImportOptions,
           STLImportOptions::liveCount)
OWNED_CASE(PointCollectionProxy, PointCollection, getNativeObjectAsPointCollection,
           PointCollection::liveCount)
OWNED_CASE(ReferenceProxy, Pick, getNativeObjectAsPick, Pick::liveCount)
OWNED_CASE(LineProxy, GLine, getNativeObjectAsGLine, GNode::liveCount)
OWNED_CASE(SolidProxy, GBRep, getNativeObjectAsConstGBRep, GNode::liveCount)
#undef OWNED_CASE

template <class Case>
class OwnedProxy : public testing::Test {
 protected:
  using Proxy = typename Case::Proxy;
  using Native = typename Case::Native;
  // Takes the baseline before the test body creates anything.
  void SetUp() override { m_before = Case::live(); }
  // Native objects gained since SetUp: 1 while the test's object lives, 0 once it is deleted, and
  // negative if more were deleted than created.
  int32_t added() const { return Case::live() - m_before; }

 private:
  int32_t m_before = 0;
};

using Cases = testing::Types<PlexaTypeIdProxyCase, FormatOptionsProxyCase, CopyPasteOptionsProxyCase,
                             ExternalResourceReferenceProxyCase, TableCellStyleProxyCase,
                             TableCellCombinedParameterDataProxyCase, ScheduleItemProxyCase,
                             LinkLoadResultProxyCase, DGNImportOptionsProxyCase, DWGImportOptionsProxyCase,
                             ImportOptions3DMProxyCase, OBJImportOptionsProxyCase, SATImportOptionsProxyCase,
                             SKPImportOptionsProxyCase, STEPImportOptionsProxyCase, STLImportOptionsProxyCase,
                             PointCollectionProxyCase, ReferenceProxyCase, LineProxyCase, SolidProxyCase>;
// A new proxy needs both an OWNED_CASE line and an entry in Cases; with the macro line alone it
// compiles but no test runs on it.
TYPED_TEST_SUITE(OwnedProxy, Cases);

// The count goes from 1 to 0 at the first Dispose, without waiting for the finalizer.
TYPED_TEST(OwnedProxy, DisposeDeletesTheOwnedObjectOnce) {
  auto* object = new typename TestFixture::Native();
  Ref<typename TestFixture::Proxy> proxy = TypeParam::make(object, true);
  EXPECT_EQ(TypeParam::access(proxy), object);
  EXPECT_EQ(this->added(), 1);
  proxy->Dispose();
  EXPECT_EQ(this->added(), 0);
  // The second Dispose, and then dropping the last reference, must both find nothing left to
  // delete, so the count stays at 0.
  proxy->Dispose();
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(this->added(), 0);
}

// The returned reference is discarded, so the proxy is unreachable by the end of the statement and
// was never disposed. The wait is needed before counting, because the deletion is left to the
// finalizer.
TYPED_TEST(OwnedProxy, FinalizerDeletesTheOwnedObjectOnce) {
  TypeParam::make(new typename TestFixture::Native(), true);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(this->added(), 0);
}

// Two proxies borrow the same object: one is disposed and then dropped, the other just dropped.
// The count must still be 1 afterwards; the unique_ptr deletes the object when the test ends.
TYPED_TEST(OwnedProxy, BorrowedObjectOutlivesTheProxy) {
  auto object = std::make_unique<typename TestFixture::Native>();
  Ref<typename TestFixture::Proxy> proxy = TypeParam::make(object.get(), false);
  TypeParam::make(object.get(), false);  // dropped at once: finalized
  proxy->Dispose();
  proxy = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(this->added(), 1);
}

// The object is borrowed and still alive when the accessor is called, so the failure comes from
// the proxy's disposed state and not from a missing object.
TYPED_TEST(OwnedProxy, AccessorFailsOnceDisposed) {
  auto object = std::make_unique<typename TestFixture::Native>();
  Ref<typename TestFixture::Proxy> proxy = TypeParam::make(object.get(), false);
  proxy->Dispose();
  // A try block instead of EXPECT_THROW, because the message is checked too. For
  // ReferenceProxyCase it must read "Cannot access disposed object of type Pick." FAIL ends the
  // test if the accessor returns normally.
  try {
    TypeParam::access(proxy);
    FAIL() << "no failure";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(e.get_Message()->ToUtf8(),
              std::string("Cannot access disposed object of type ") + TypeParam::nativeName + ".");
  }
}

// This constructor takes just the pointer, with no ownership flag, so the class doesn't fit the
// two-argument make of the typed cases. Both routes are checked here instead: Dispose first, then
// a proxy that is dropped and finalized.
TEST(RenderingSettingsProxy, TakesOverTheNewObjectAndReleasesItOnce) {
  const int32_t before = GRenderSettings::liveCount();
  auto* settings = new GRenderSettings();
  Ref<RenderingSettingsProxy> proxy = clr::gcnew<RenderingSettingsProxy>(settings);
  EXPECT_EQ(proxy->getNativeObjectAsGRenderSettings(), settings);
  proxy->Dispose();
  EXPECT_EQ(GRenderSettings::liveCount(), before);
  clr::gcnew<RenderingSettingsProxy>(new GRenderSettings());
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(GRenderSettings::liveCount(), before);
}

// The two accessors agree while the proxy is live and differ after Dispose: getPick returns null,
// so its callers must check for it, while getNativeObjectAsConstPick throws.
TEST(ReferenceProxy, GetPickIsNullOnceDisposed) {
  Pick pick(ElementId(4), 2, 1);
  const auto reference = clr::gcnew<ReferenceProxy>(&pick, false);
  EXPECT_EQ(reference->getPick(), &pick);
  EXPECT_EQ(reference->getNativeObjectAsConstPick(), &pick);
  reference->Dispose();
  EXPECT_EQ(reference->getPick(), nullptr);
  EXPECT_THROW(reference->getNativeObjectAsConstPick(), InvalidObjectExceptionProxy);
}

// The copies and clones that proxies receive are independent of their source.
TEST(NativeCopies, CopyAndCloneAreIndependentOfTheSource) {
  // The source keeps 0.5 and its false flag after the copy is set to 0.25 and true. The unit type,
  // which nobody changed, must still match, which shows that the copy took over the source's
  // values.
  FormatOptions source(PlexaTypeId(AString("zarpo.unit:meters-1.0")), 0.5);
  Owner<FormatOptions> copy = source.copy();
  copy->setAccuracy(0.25);
  copy->setUseDefault(true);
  EXPECT_EQ(source.getAccuracy(), 0.5);
  EXPECT_FALSE(source.getUseDefault());
  EXPECT_EQ(copy->getUnitTypeId(), source.getUnitTypeId());

  // The holder that copy returns is a temporary; it lives until the end of the full expression,
  // long enough for the comparison.
  const PlexaTypeId typeId(AString("zarpo.spec:length-2.0"));
  EXPECT_EQ(*typeId.copy().get(), typeId);

  TableCellStyle style;
  style.setTextSize(0.01);
  // The clone arrives as a raw pointer that the caller has to delete, so a unique_ptr takes it at
  // once.
  std::unique_ptr<TableCellStyle> clone(style.__cloneForAPIOnly());
  clone->setTextSize(0.02);
  EXPECT_EQ(style.getTextSize(), 0.01);

  TableCellCombinedParameterData data;
  data.setPrefix(AString("L="));
  std::unique_ptr<TableCellCombinedParameterData> dataClone(data.__cloneForAPIOnly());
  // Equality is checked before the clone is edited, to show that the prefix was carried over.
  // Afterwards the clone holds "W=" and the source must still hold "L=".
  EXPECT_EQ(dataClone->getPrefix(), data.getPrefix());
  dataClone->setPrefix(AString("W="));
  EXPECT_EQ(data.getPrefix(), AString("L="));
}

}  // namespace
