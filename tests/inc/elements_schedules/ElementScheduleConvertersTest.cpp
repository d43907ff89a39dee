// The converters of elements, datums, schedules and the bridges' value classes, one table per
// kind: the null rule and lending of the reference converters, borrowing and owning through the
// runtime map, direct construction, and copies and clones.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <basekit/AObject.h>
#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/InternalAPITypeMap.h>

#include "inc/elements_schedules/ConverterTestSupport.h"
#include "support/ReferenceConverterSuite.h"
#include "inc/APIAnalyticalAutomationClientManagerProxyTypeConverter.h"
#include "inc/APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter.h"
#include "inc/APIConnectorElemProxyTypeConverter.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APICustomFieldDataProxyTypeConverter.h"
#include "inc/APICustomFieldGraphicsProxyTypeConverter.h"
#include "inc/APICustomFieldInformationProxyTypeConverter.h"
#include "inc/APICustomFieldNecessaryDataProxyTypeConverter.h"
#include "inc/APICustomFieldOneRowDataProxyTypeConverter.h"
#include "inc/APICustomFieldValueProxyTypeConverter.h"
#include "inc/APIExternalDataManagerCommandProxyTypeConverter.h"
#include "inc/APIExternalDataManagerDataItemProxyTypeConverter.h"
#include "inc/APIExternalDataManagerToolProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "inc/APILeaderProxyTypeConverter.h"
#include "inc/APILevelAssociationCellProxyTypeConverter.h"
#include "inc/APILevelProxyTypeConverter.h"
#include "inc/APIPointLocationOnCurveProxyTypeConverter.h"
#include "inc/APIReferencePointProxyTypeConverter.h"
#include "inc/APISchedulableFieldProxyTypeConverter.h"
#include "inc/APIScheduleFieldProxyTypeConverter.h"
#include "inc/APIScheduleFilterProxyTypeConverter.h"
#include "inc/APIScheduleHeightsOnSheetProxyTypeConverter.h"
#include "inc/APIScheduleInstanceProxyTypeConverter.h"
#include "inc/APIScheduleSchemaProxyTypeConverter.h"
#include "inc/APIScheduleSortGroupFieldProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "inc/APIToleranceParamProxyTypeConverter.h"
#include "inc/APIViewScheduleExportOptionsProxyTypeConverter.h"
#include "support/ThrowSites.h"

namespace {

using namespace converters_es;
using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace St = Quandrel::Zarpo::Proxy::DB::Structure;
namespace El = Quandrel::Zarpo::Proxy::DB::Electrical;
namespace UI = Quandrel::Zarpo::Proxy::UI;

// ---------------------------------------------------------------------------------------------
// A managed class no converter expects; the runtime map answers with it for test subclasses of
// the converted classes.
class StrangerProxy : public clr::Object {};

// Ignores both arguments, so the proxy it returns neither lends nor releases the native object. A
// test that converts a stranger therefore still has to destroy that object itself.
clr::Ref<clr::Object> strangerCreator(void*, bool) {
  return clr::gcnew<StrangerProxy>();
}

// Declares a default-constructible subclass of N with its own runtime class, then registers
// strangerCreator for it during static initialization. STRANGER_OF(Grid), for example, gives
// StrangerGrid and the constant strangerGridRegistration. The base must be non-final and have a
// virtual destructor, because the generated destructor is marked override.
#define STRANGER_OF(N)                                                                          \
  class Stranger##N final : public N {                                                          \
    A_DECLARE_RUNTIME_CLASS(Stranger##N)                                                        \
   public:                                                                                      \
    Stranger##N() = default;                                                                    \
    ~Stranger##N() override = default;                                                          \
  };                                                                                            \
  A_DEFINE_RUNTIME_CLASS(Stranger##N, N);                                                       \
  const InternalAPIMapsInitializer stranger##N##Registration(Stranger##N::s_GetARunTimeClass(), \
                                                             &strangerCreator);

// Each class here has a row in mapRows that names its stranger through makeNew, so a new row there
// needs a new line here.
STRANGER_OF(ConnectorElem)
STRANGER_OF(CurveElem)
STRANGER_OF(Grid)
STRANGER_OF(Level)
STRANGER_OF(SketchPlane)
STRANGER_OF(ScheduleInstance)
STRANGER_OF(LevelAssociationCell)

// ---------------------------------------------------------------------------------------------
// Reference converters, managed to native.

using testkit::elementProxy;
using testkit::LiveProxy;
using testkit::owningProxy;
using testkit::ReferenceConverters;
using testkit::RefRow;
using testkit::refRow;
using testkit::valueProxy;
using testkit::watchingProxy;

// N is pasted into the converter's name and also serves as the native type, so both must share the
// same stem. A pair whose names differ from this pattern has to call refRow directly.
#define ELEMENT_ROW(N, M) refRow<API##N##ProxyTypeConverter, M, N>(&elementProxy<M, N>)
// The maker needs the class name as an argument, so a captureless lambda wraps it and passes N as
// text. The other row macros can hand over the address of a template instance.
#define VALUE_ROW(N, M) refRow<API##N##ProxyTypeConverter, M, N>([] { return valueProxy<M, N>(#N); })
#define WATCHING_ROW(N, M) refRow<API##N##ProxyTypeConverter, M, N>(&watchingProxy<M, N>)
#define OWNING_ROW(N, M) refRow<API##N##ProxyTypeConverter, M, N>(&owningProxy<M, N>)

// GoogleTest evaluates this table while it registers the tests, before a fixture has built an
// application. The rows therefore carry functions that make proxies, not proxies, and nothing here
// may call a maker.
std::vector<RefRow> referenceRows() {
  return {
      ELEMENT_ROW(ConnectorElem, DB::ConnectorElementProxy),
      ELEMENT_ROW(CurveElem, DB::CurveElementProxy),
      ELEMENT_ROW(Grid, DB::GridProxy),
      ELEMENT_ROW(ReferencePoint, DB::ReferencePointProxy),
      ELEMENT_ROW(SketchPlane, DB::SketchPlaneProxy),
      WATCHING_ROW(Leader, DB::LeaderProxy),
      OWNING_ROW(PointLocationOnCurve, DB::PointLocationOnCurveProxy),
      WATCHING_ROW(CustomFieldOneRowData, DB::CustomFieldOneRowDataProxy),
      OWNING_ROW(ScheduleField, DB::ScheduleFieldProxy),
      VALUE_ROW(CustomFieldGraphics, DB::CustomFieldGraphicsProxy),
      VALUE_ROW(CustomFieldInformation, DB::CustomFieldInformationProxy),
      VALUE_ROW(CustomFieldNecessaryData, DB::CustomFieldNecessaryDataProxy),
      VALUE_ROW(CustomFieldValue, DB::CustomFieldValueProxy),
      VALUE_ROW(SchedulableField, DB::SchedulableFieldProxy),
      VALUE_ROW(ScheduleFilter, DB::ScheduleFilterProxy),
      VALUE_ROW(ScheduleSortGroupField, DB::ScheduleSortGroupFieldProxy),
      VALUE_ROW(ViewScheduleExportOptions, DB::ViewScheduleExportOptionsProxy),
      VALUE_ROW(ExternalDataManagerCommand, UI::ExternalDataManagerCommandProxy),
      VALUE_ROW(ExternalDataManagerDataItem, UI::ExternalDataManagerDataItemProxy),
      VALUE_ROW(ExternalDataManagerTool, UI::ExternalDataManagerToolProxy),
      refRow<APIToleranceParamProxyTypeConverter, St::ToleranceParamProxy, ToleranceParam>(
          [] { return valueProxy<St::ToleranceParamProxy, ToleranceParam, true>("ToleranceParam"); }),
  };
}

// The converter's name becomes the suffix of the test name. GoogleTest demands suffixes that are
// unique within the table and made of letters, digits and underscores, so one converter cannot
// have two rows here.
INSTANTIATE_TEST_SUITE_P(Table, ReferenceConverters, ::testing::ValuesIn(referenceRows()),
                         [](const auto& info) { return info.param.converter; });

// ---------------------------------------------------------------------------------------------
// Borrowed through the runtime map.

struct MapRow {
  // Used both as the test name suffix and as the text printed when a row's test fails.
  std::string converter;
  // The native type is erased to void* so that rows of unrelated classes fit in one table. The
  // functions of a row must agree on N, since each casts the pointer back without a check.
  void* (*make)();
  void* (*makeStranger)();
  // Also receives the objects of makeStranger, which it deletes through the base class N. That
  // works because N's destructor is virtual.
  void (*destroy)(void*);
  // The proxy written, and whether it lends exactly the given object back.
  clr::Ref<clr::Object> (*convert)(void* native);
  bool (*lends)(const clr::Ref<clr::Object>& proxy, void* native);
};

// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing test would
// show the row as raw bytes.
void PrintTo(const MapRow& r, std::ostream* os) {
  *os << r.converter;
}

// Restores the static type N*, which together with the type of the output reference selects the
// NativeToManaged overload. A null pointer stays null through the cast, so the same function
// serves the null test.
template <class N, class M>
clr::Ref<clr::Object> convertToManaged(void* native) {
  clr::Ref<M> out;
  InternalAPITypeConverter::NativeToManaged(static_cast<N*>(native), out);
  return out;
}

// The accessor is a template argument, not a parameter, so every instance has the same plain
// signature and fits MapRow::lends. A proxy of another class makes the cast come back empty, and
// the accessor is then not called.
template <class M, class N, auto Accessor>
bool lendsThrough(const clr::Ref<clr::Object>& proxy, void* native) {
  clr::Ref<M> typed = proxy.as<M>();
  return typed && (typed.get()->*Accessor)() == static_cast<N*>(native);
}

// The result must go back to destroyAs, because nothing else in the borrowing tests releases it.
template <class N>
void* makeNew() {
  return new N();
}
template <class N>
void destroyAs(void* p) {
  delete static_cast<N*>(p);
}

// Proxies without a public accessor of their own class: the type test alone.
template <class M, class N>
bool isProxyOf(const clr::Ref<clr::Object>& proxy, void*) {
  // The native pointer goes unused and is in the signature only to match MapRow::lends. A row with
  // this check proves the proxy's class, not which object it refers to.
  return static_cast<bool>(proxy.as<M>());
}

// LENDS has to arrive in parentheses: the preprocessor does not treat angle brackets as grouping,
// so the commas between template arguments would otherwise split it into several macro arguments.
#define MAP_ROW(N, M, STRANGER, LENDS)                                                    \
  MapRow {                                                                                \
    std::string(API##N##ProxyTypeConverter::kName), &makeNew<N>, STRANGER, &destroyAs<N>, \
        &convertToManaged<N, M>, LENDS                                                    \
  }

// Like referenceRows, this runs at test registration, so it stores only names and function
// addresses and creates no native object.
std::vector<MapRow> mapRows() {
  return {
      MAP_ROW(ConnectorElem, DB::ConnectorElementProxy, &makeNew<StrangerConnectorElem>,
              (&lendsThrough<DB::ConnectorElementProxy, ConnectorElem,
                             &DB::ConnectorElementProxy::getNativeObjectAsConnectorElem>)),
      MAP_ROW(CurveElem, DB::CurveElementProxy, &makeNew<StrangerCurveElem>,
              (&lendsThrough<DB::CurveElementProxy, CurveElem,
                             &DB::CurveElementProxy::getNativeObjectAsCurveElem>)),
      MAP_ROW(Grid, DB::GridProxy, &makeNew<StrangerGrid>,
              (&lendsThrough<DB::GridProxy, Grid, &DB::GridProxy::getNativeObjectAsGrid>)),
      MAP_ROW(Level, DB::LevelProxy, &makeNew<StrangerLevel>,
              (&lendsThrough<DB::LevelProxy, Level, &DB::LevelProxy::getNativeObjectAsLevel>)),
      MAP_ROW(SketchPlane, DB::SketchPlaneProxy, &makeNew<StrangerSketchPlane>,
              (&lendsThrough<DB::SketchPlaneProxy, SketchPlane,
                             &DB::SketchPlaneProxy::getNativeObjectAsSketchPlane>)),
      MAP_ROW(ScheduleInstance, DB::ScheduleSheetInstanceProxy, &makeNew<StrangerScheduleInstance>,
              (&isProxyOf<DB::ScheduleSheetInstanceProxy, ScheduleInstance>)),
      MAP_ROW(LevelAssociationCell, DB::LevelAssociationDataProxy, &makeNew<StrangerLevelAssociationCell>,
              (&lendsThrough<DB::LevelAssociationDataProxy, LevelAssociationCell,
                             &DB::LevelAssociationDataProxy::getNativeObjectAsLevelAssociationCell>)),
  };
}

// WithApplication supplies the fixture and its application, and WithParamInterface adds GetParam.
// Every test of this class runs once per row of mapRows.
class BorrowedThroughMap : public WithApplication, public ::testing::WithParamInterface<MapRow> {};

TEST_P(BorrowedThroughMap, NullGivesNull) {
  EXPECT_FALSE(GetParam().convert(nullptr));
}

// Two proxies of one object are made so that disposing one can be told apart from releasing the
// object: the native must survive the explicit Dispose as well as the later finalizers.
TEST_P(BorrowedThroughMap, EachConversionMakesANewProxyThatBorrows) {
  const MapRow& row = GetParam();
  void* native = row.make();
  {
    clr::Ref<clr::Object> first = row.convert(native);
    clr::Ref<clr::Object> second = row.convert(native);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Compares the references, so a converter that cached and returned an earlier proxy would fail
    // here.
    EXPECT_NE(first, second);
    EXPECT_TRUE(row.lends(first, native));
    EXPECT_TRUE(row.lends(second, native));
    dispose(first);  // a borrowing proxy releases nothing
    clr::GC::WaitForPendingFinalizers();
  }
  // Both references ended with the block above, so their finalizers can run now, while the native
  // object still exists. Calling destroy first would let them run against a deleted object.
  clr::GC::WaitForPendingFinalizers();
  row.destroy(native);  // a second release would be a double delete under the sanitizers
}

// The creator registered for the stranger's class is found and runs, but its result is not the
// proxy class the converter writes. That case ends in a null reference and not in an exception,
// unlike a lookup that finds no creator.
TEST_P(BorrowedThroughMap, AProxyOfAnotherClassGivesNull) {
  const MapRow& row = GetParam();
  void* native = row.makeStranger();
  EXPECT_FALSE(row.convert(native));
  // The failed conversion did not take the object, so it is still the test's to delete.
  row.destroy(native);
}

INSTANTIATE_TEST_SUITE_P(Table, BorrowedThroughMap, ::testing::ValuesIn(mapRows()),
                         [](const auto& info) { return info.param.converter; });

// ---------------------------------------------------------------------------------------------
// Leader: owned through the runtime map.

class LeaderOwner : public WithApplication {};

TEST_F(LeaderOwner, TheProxyTakesTheObjectAndTheOwnerIsEmptied) {
  // Counts are compared with this starting value and not with zero, so Leaders alive elsewhere do
  // not disturb the test.
  const int32_t before = Leader::liveCount();
  Owner<Leader> owner(new Leader());
  // Read before the conversion, because the owner is empty afterwards and could no longer tell
  // which object it held.
  Leader* raw = owner.get();
  clr::Ref<DB::LeaderProxy> proxy;
  InternalAPITypeConverter::NativeToManaged(owner, proxy);
  ASSERT_TRUE(proxy);
  EXPECT_FALSE(owner);
  // ManagedToNative needs a descriptor for its null rule. The proxy is non-null here, so the
  // strictest option must still let it through.
  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  Leader* lent = nullptr;
  InternalAPITypeConverter::ManagedToNative(proxy, &lent, &d);
  EXPECT_EQ(lent, raw);
  // Together with the pointer check this shows a transfer and not a copy: a copy would have raised
  // the count to before + 2.
  EXPECT_EQ(Leader::liveCount(), before + 1);
  proxy->Dispose();
  // Dispose deletes the object at once, with no wait for finalizers and no teardown of the
  // application. The finalizer path in the next test needs both.
  EXPECT_EQ(Leader::liveCount(), before);
}

// Covers the path without Dispose. The owner was emptied by the conversion, so its destructor at
// the end of the block deletes nothing and the release is left to the proxy's finalizer.
TEST_F(LeaderOwner, ADroppedOwningProxyReleasesItsObjectOnce) {
  const int32_t before = Leader::liveCount();
  {
    Owner<Leader> owner(new Leader());
    clr::Ref<DB::LeaderProxy> proxy;
    InternalAPITypeConverter::NativeToManaged(owner, proxy);
    ASSERT_TRUE(proxy);
  }
  // Must come before the application is reset: the finalizer first has to hand the object to the
  // hospice, or there would be nothing for it to delete.
  clr::GC::WaitForPendingFinalizers();
  m_app.reset();  // the hospice deletes what the finalizer handed it
  EXPECT_EQ(Leader::liveCount(), before);
}

// An empty owner is a valid input that yields a null proxy without throwing, the counterpart of
// the null pointer case for borrowed objects.
TEST_F(LeaderOwner, AnEmptyOwnerGivesNull) {
  Owner<Leader> owner;
  clr::Ref<DB::LeaderProxy> proxy;
  InternalAPITypeConverter::NativeToManaged(owner, proxy);
  EXPECT_FALSE(proxy);
}

// Leader is final and registered, so no Leader has a chain without a creator: the kind its
// converter is made of is driven with a class of its own that has none.
class Orphan final : public AObject {
  // Has a runtime class but no InternalAPIMapsInitializer, so a search from it finds no creator.
  A_DECLARE_RUNTIME_CLASS(Orphan)
 public:
  Orphan() { ++s_live; }
  ~Orphan() override { --s_live; }
  // Raised by the constructor and lowered by the destructor, so a test can tell whether the object
  // is still alive after the failed conversion.
  static inline int s_live = 0;
};
A_DEFINE_RUNTIME_CLASS(Orphan, AObject);

// The next test drives OwnedThroughMap with Orphan and not the Leader converter itself. This
// assertion keeps its result relevant: if the Leader converter stopped deriving from that
// template, compilation would fail instead of the test silently covering something else.
static_assert(
    std::is_base_of_v<corebrix::OwnedThroughMap<Leader, DB::LeaderProxy>, APILeaderProxyTypeConverter>);

// Fixes the order inside the converter: the creator lookup must succeed before the owner gives up
// its object. If the owner were emptied first, the exception would leave the object without anyone
// to delete it.
TEST_F(LeaderOwner, AFailedCreatorLookupLeavesTheObjectWithItsOwner) {
  const int before = Orphan::s_live;
  {
    Owner<Orphan> owner(new Orphan());
    Orphan* raw = owner.get();
    clr::Ref<DB::LeaderProxy> proxy;
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of macro arguments.
    EXPECT_THROW((corebrix::OwnedThroughMap<Orphan, DB::LeaderProxy>::NativeToManaged(owner, proxy)),
                 InternalExceptionProxy);
    EXPECT_EQ(owner.get(), raw);
    EXPECT_FALSE(proxy);
    EXPECT_EQ(Orphan::s_live, before + 1);
  }
  // The owner still held the object, so leaving the block deleted it and the count is back where
  // it began.
  EXPECT_EQ(Orphan::s_live, before);
}

// ---------------------------------------------------------------------------------------------
// Owned by direct construction, from an owner.

template <class M, class N>
void ownedDirect() {
  // With a start of 0, the count goes to 1 at new, stays 1 after the conversion because the object
  // moves to the proxy, and returns to 0 at Dispose.
  const int32_t before = N::liveCount();
  {
    Owner<N> empty;
    clr::Ref<M> none;
    InternalAPITypeConverter::NativeToManaged(empty, none);
    EXPECT_FALSE(none);
  }
  Owner<N> owner(new N());
  clr::Ref<M> proxy;
  InternalAPITypeConverter::NativeToManaged(owner, proxy);
  ASSERT_TRUE(proxy);
  EXPECT_FALSE(owner);
  // Validity is asked through a static method that takes the proxy, so the same question can be
  // put again after Dispose without an exception.
  EXPECT_TRUE(M::get_IsValidObject(proxy));
  EXPECT_EQ(N::liveCount(), before + 1);
  proxy->Dispose();
  EXPECT_FALSE(M::get_IsValidObject(proxy));
  EXPECT_EQ(N::liveCount(), before);
}

class OwnedDirect : public WithApplication {};

TEST_F(OwnedDirect, TheNewProxyOwnsWhatTheOwnerHeld) {
  // A failed ASSERT inside the helper returns only from the helper, so the calls that follow still
  // run for their own classes.
  ownedDirect<El::AreaBasedLoadBoundaryLineDataProxy, AreaBasedLoadBoundaryLineDataAccessor>();
  ownedDirect<DB::CustomFieldDataProxy, CustomFieldData>();
  ownedDirect<DB::ScheduleHeightsOnSheetProxy, ScheduleHeightsOnSheet>();
}

// ---------------------------------------------------------------------------------------------
// Borrowed by direct construction.

template <class M, class N, class Source>
void borrowedDirect(Source (*source)(N*)) {
  // Source is either a raw pointer or an Owner, and the source function builds it from an N*. One
  // body thereby checks both input forms, with source(nullptr) giving a null pointer or an empty
  // owner.
  const int32_t before = N::liveCount();
  {
    clr::Ref<M> none;
    InternalAPITypeConverter::NativeToManaged(source(nullptr), none);
    EXPECT_FALSE(none);
  }
  N* native = new N();
  clr::Ref<M> first;
  clr::Ref<M> second;
  {
    // Kept in a variable and converted twice, which also shows that the first conversion left the
    // source usable.
    Source s = source(native);
    InternalAPITypeConverter::NativeToManaged(s, first);
    InternalAPITypeConverter::NativeToManaged(s, second);
    // A raw pointer has neither get nor relinquish, so this branch must be discarded at compile
    // time. For an Owner, relinquish is essential: its destructor would otherwise delete the
    // object at the end of the block, before the checks and the explicit delete below.
    if constexpr (!std::is_pointer_v<Source>) {
      EXPECT_EQ(s.get(), native);  // the borrowed owner keeps its object
      (void)s.relinquish();
    }
  }
  ASSERT_TRUE(first);
  EXPECT_NE(first, second);
  EXPECT_TRUE(M::get_IsValidObject(first));
  first->Dispose();  // a watching proxy releases nothing
  EXPECT_EQ(N::liveCount(), before + 1);
  // Deleting the object directly shows that the proxy notices its end. Only the second proxy can
  // show this, since the first was already disposed.
  delete native;
  EXPECT_FALSE(M::get_IsValidObject(second));
  EXPECT_EQ(N::liveCount(), before);
}

// Returns its argument unchanged and exists so that raw pointers fit the same source parameter as
// borrowedOwner.
template <class N>
N* pointer(N* p) {
  return p;
}
// The Owner returned here really owns p for as long as it lives. The caller has to relinquish it
// if the object is to outlive it.
template <class N>
Owner<N> borrowedOwner(N* p) {
  return Owner<N>(p);
}

class BorrowedDirect : public WithApplication {};

// The template arguments pair each proxy with its native class, and the two names need not match:
// ScheduleSchema, for instance, is watched by ScheduleDefinitionProxy.
TEST_F(BorrowedDirect, TheNewProxyWatchesTheObject) {
  borrowedDirect<DB::ScheduleFieldProxy, ScheduleField>(&pointer<ScheduleField>);
  borrowedDirect<DB::ScheduleDefinitionProxy, ScheduleSchema>(&pointer<ScheduleSchema>);
  borrowedDirect<St::AnalyticalAutomationClientManagerProxy, AnalyticalAutomationClientManager>(
      &pointer<AnalyticalAutomationClientManager>);
}

TEST_F(BorrowedDirect, OneRowDataFromABorrowedOwner) {
  // Through the converter's own read-only owner form and through the framework's owner tag.
  borrowedDirect<DB::CustomFieldOneRowDataProxy, CustomFieldOneRowData>(
      &borrowedOwner<CustomFieldOneRowData>);
  const int32_t before = CustomFieldOneRowData::liveCount();
  // The owner is const, so the conversion cannot empty it and the proxy can only borrow. The call
  // below names the converter class directly, whereas the helper goes through
  // InternalAPITypeConverter.
  const Owner<CustomFieldOneRowData> owner(new CustomFieldOneRowData());
  clr::Ref<DB::CustomFieldOneRowDataProxy> proxy;
  APICustomFieldOneRowDataProxyTypeConverter::NativeToManaged(owner, proxy);
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(owner);
  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  CustomFieldOneRowData* lent = nullptr;
  InternalAPITypeConverter::ManagedToNative(proxy, &lent, &d);
  EXPECT_EQ(lent, owner.get());
  proxy->Dispose();
  // One object is left because the owner still holds it; it is deleted when the owner goes out of
  // scope, after the proxy has been disposed.
  EXPECT_EQ(CustomFieldOneRowData::liveCount(), before + 1);
}

// ---------------------------------------------------------------------------------------------
// Copied and cloned: the proxy owns a private copy; the source stays as it was, with its owner.

struct CopyRow {
  std::string converter;
  // Takes no arguments because the lambda in COPY_ROW binds the types, the maker and the
  // comparison. Captureless lambdas convert to this plain pointer type.
  void (*run)();
};

void PrintTo(const CopyRow& r, std::ostream* os) {
  *os << r.converter;
}

// live() counts the class's instances; equal() compares two objects' data.
template <class Conv, class M, class N, auto Accessor>
void copiedRun(N* (*make)(), bool (*equal)(const N&, const N&), int32_t (*live)()) {
  // The conversions below go through InternalAPITypeConverter and never name Conv. This check
  // makes a row fail to compile if the converter it is named after is not the one leaf_t gives for
  // N.
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  const int32_t before = live();
  {
    clr::Ref<M> none;
    InternalAPITypeConverter::NativeToManaged(static_cast<N*>(nullptr), none);
    EXPECT_FALSE(none);
  }
  N* source = make();
  N* const sourceVariable = source;
  clr::Ref<M> proxy;
  InternalAPITypeConverter::NativeToManaged(source, proxy);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(source, sourceVariable);  // the caller's pointer variable is left as it was
  N* copy = (proxy.get()->*Accessor)();
  EXPECT_NE(copy, source);
  EXPECT_TRUE(equal(*copy, *source));
  // The source and the proxy's copy are both alive. With a start of 0, the count is 2 here, 3 once
  // reference is made, 2 after the source is deleted and 1 after Dispose.
  EXPECT_EQ(live(), before + 2);

  // Independent: the source goes, the copy stays the proxy's.
  const N reference(*source);
  // The reference copy has to exist before this line, since the later comparison needs the
  // original data after the source is gone.
  delete source;
  EXPECT_EQ((proxy.get()->*Accessor)(), copy);
  EXPECT_TRUE(equal(*copy, reference));
  EXPECT_EQ(live(), before + 2);  // reference included
  proxy->Dispose();
  // The one instance left is reference, which lives until the function returns.
  EXPECT_EQ(live(), before + 1);
}

// Gives each class's counter the one function signature that copiedRun expects.
template <class N>
int32_t liveOf() {
  return N::liveCount();
}

// MAKE is a parenthesized argument list placed right after the type, so (3, 1234) becomes new
// SchedulableField (3, 1234). EQUAL is an expression over the fixed names a and b, the two objects
// being compared. The accessor is formed from N, so the proxy must have a getNativeObjectAs method
// with exactly that ending.
#define COPY_ROW(N, M, MAKE, EQUAL)                                                                     \
  CopyRow {                                                                                             \
    std::string(API##N##ProxyTypeConverter::kName), [] {                                                \
      copiedRun<API##N##ProxyTypeConverter, M, N, &M::getNativeObjectAs##N>(                            \
          []() -> N* { return new N MAKE; }, [](const N& a, const N& b) { return EQUAL; }, &liveOf<N>); \
    }                                                                                                   \
  }

// Where a row passes several values of one type, they differ, as with Cost and Cost per unit, so a
// copy that swapped two fields would fail the comparison. A field added to a class is only covered
// once its getter joins the row's expression.
std::vector<CopyRow> copyRows() {
  return {
      COPY_ROW(CustomFieldGraphics, DB::CustomFieldGraphicsProxy, (AColor(0x00336699u)),
               a.getColor() == b.getColor()),
      COPY_ROW(CustomFieldInformation, DB::CustomFieldInformationProxy,
               (AString(L"Cost"), AString(L"Cost per unit")),
               a.getName() == b.getName() && a.getDescription() == b.getDescription()),
      COPY_ROW(CustomFieldNecessaryData, DB::CustomFieldNecessaryDataProxy, (std::vector<int64_t>{4, 8, 15}),
               a.getParameterIds() == b.getParameterIds()),
      COPY_ROW(CustomFieldValue, DB::CustomFieldValueProxy, (AString(L"twelve"), 12.5),
               a.getText() == b.getText() && a.getNumber() == b.getNumber()),
      COPY_ROW(SchedulableField, DB::SchedulableFieldProxy, (3, 1234), a == b),
      COPY_ROW(ScheduleFilter, DB::ScheduleFilterProxy, (ScheduleFieldId(7), 2, 3.25),
               a.getFieldId() == b.getFieldId() && a.getFilterType() == b.getFilterType() &&
                   a.getValue() == b.getValue()),
      COPY_ROW(ScheduleSortGroupField, DB::ScheduleSortGroupFieldProxy, (ScheduleFieldId(9), false),
               a.getFieldId() == b.getFieldId() && a.getAscending() == b.getAscending()),
      COPY_ROW(ExternalDataManagerCommand, UI::ExternalDataManagerCommandProxy,
               (ExternalDataManagerCommandId(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}), AString(L"Refresh")),
               a.getId() == b.getId() && a.getName() == b.getName()),
      COPY_ROW(ExternalDataManagerDataItem, UI::ExternalDataManagerDataItemProxy,
               (AString(L"k"), AString(L"v")), a.getKey() == b.getKey() && a.getText() == b.getText()),
      COPY_ROW(ExternalDataManagerTool, UI::ExternalDataManagerToolProxy, (AString(L"Sync"), false),
               a.getName() == b.getName() && a.getEnabled() == b.getEnabled()),
  };
}

class CopiedConverters : public WithApplication, public ::testing::WithParamInterface<CopyRow> {};

TEST_P(CopiedConverters, TheProxyOwnsAnIndependentCopy) {
  GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(Table, CopiedConverters, ::testing::ValuesIn(copyRows()),
                         [](const auto& info) { return info.param.converter; });

class ClonedConverter : public WithApplication {};

// ToleranceParam counts no instances: the sanitizers prove the clone is released once.
TEST_F(ClonedConverter, ToleranceParamProxyOwnsAnIndependentClone) {
  clr::Ref<St::ToleranceParamProxy> none;
  InternalAPITypeConverter::NativeToManaged(static_cast<ToleranceParam*>(nullptr), none);
  EXPECT_FALSE(none);

  // The values are repeated as literals in the checks below, because the source is deleted before
  // the clone is read. 0.25 is exact in binary, so comparing with EXPECT_EQ is sound.
  auto* source = new ToleranceParam(0.25, true);
  clr::Ref<St::ToleranceParamProxy> proxy;
  InternalAPITypeConverter::NativeToManaged(source, proxy);
  ASSERT_TRUE(proxy);
  ToleranceParam* clone = proxy->getNativeObjectAsToleranceParam();
  EXPECT_NE(clone, source);
  // Deleted before the clone's values are read, so a clone that still pointed into the source
  // would be caught by the sanitizers.
  delete source;
  EXPECT_EQ(proxy->getNativeObjectAsToleranceParam(), clone);
  EXPECT_EQ(clone->getValue(), 0.25);
  EXPECT_TRUE(clone->isRelative());
  proxy->Dispose();
  // After Dispose the accessor throws instead of returning a null or stale pointer, which confirms
  // that the proxy has let go of its clone.
  EXPECT_THROW(proxy->getNativeObjectAsToleranceParam(), InvalidObjectExceptionProxy);
}

}  // namespace
