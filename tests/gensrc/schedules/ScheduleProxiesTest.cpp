// The schedule and add-in service proxies over their native objects: creators, constructors,
// accessors, ownership and equality.

#include <clr/Exception.h>
#include <clr/GC.h>
#include <clr/Guid.h>
#include <clr/Type.h>
#include <corebrixdb/Bridges.h>
#include <corebrixdb/Schedules.h>
#include <corebrixdb/Views.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DiscardedObjectsHospice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <typeinfo>

#include "gensrc/bridges/APIAnalyticalAutomationClientManagerProxy.h"
#include "gensrc/bridges/APIExternalDataManagerChangedEventArgsProxy.h"
#include "gensrc/bridges/APIExternalDataManagerCommandIdProxy.h"
#include "gensrc/bridges/APIExternalDataManagerCommandProxy.h"
#include "gensrc/bridges/APIExternalDataManagerDataItemProxy.h"
#include "gensrc/bridges/APIExternalDataManagerToolProxy.h"
#include "gensrc/bridges/APIToleranceParamProxy.h"
#include "gensrc/schedules/APICustomFieldDataProxy.h"
#include "gensrc/schedules/APICustomFieldGraphicsProxy.h"
#include "gensrc/schedules/APICustomFieldInformationProxy.h"
#include "gensrc/schedules/APICustomFieldNecessaryDataProxy.h"
#include "gensrc/schedules/APICustomFieldOneRowDataProxy.h"
#include "gensrc/schedules/APICustomFieldValueProxy.h"
#include "gensrc/schedules/APIDBViewScheduleProxy.h"
#include "gensrc/schedules/APISchedulableFieldProxy.h"
#include "gensrc/schedules/APIScheduleFieldIdProxy.h"
#include "gensrc/schedules/APIScheduleFieldProxy.h"
#include "gensrc/schedules/APIScheduleFilterProxy.h"
#include "gensrc/schedules/APIScheduleHeightsOnSheetProxy.h"
#include "gensrc/schedules/APIScheduleInstanceProxy.h"
#include "gensrc/schedules/APIScheduleSchemaProxy.h"
#include "gensrc/schedules/APIScheduleSortGroupFieldProxy.h"
#include "gensrc/schedules/APIViewScheduleExportOptionsProxy.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalAutomationClientManagerProxy;
using Quandrel::Zarpo::Proxy::DB::Structure::ToleranceParamProxy;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandIdProxy;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerDataItemProxy;
using Quandrel::Zarpo::Proxy::UI::ExternalDataManagerToolProxy;
using Quandrel::Zarpo::Proxy::UI::Events::ExternalDataManagerChangedEventArgsProxy;
using Quandrel::Zarpo::Proxy::UI::Events::
    ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator;
using Quandrel::Zarpo::Proxy::UI::Events::ZarpoAPISingleEventArgsProxy;

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

using testkit::utf8;

// Keeps what follows the last "::", so "A::B::FooProxy" gives "FooProxy". The argument must
// contain a separator, because the offset of 2 is added to the search result without a test for
// "not found".
std::string unqualified(const std::string& q) {
  return q.substr(q.rfind("::") + 2);
}

// Restores the hospice setting for objects finalized without an application.
class FreeAfterHospice {
 public:
  // The setter hands back the value it replaces, so this one call both installs the new setting
  // and saves the old one.
  explicit FreeAfterHospice(bool value)
      : m_previous(DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(value)) {}
  // The setting is static and shared by the whole process, so it is put back even when a test
  // leaves early through an exception or a fatal assertion. Nested guards unwind in reverse order
  // and restore correctly.
  ~FreeAfterHospice() { DiscardedObjectsHospice::setShouldFreeObjectsAfterHospiceDestroyed(m_previous); }

 private:
  bool m_previous;
};

// Passes only when the call throws InvalidObjectExceptionProxy with exactly this message. An
// exception of another type is not caught here and goes on to the test framework, which reports it
// as a failure of the running test.
void expectInvalidObject(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "expected InvalidObjectExceptionProxy";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), message);
  }
}

// ---------------------------------------------------------------------------------------------
// Owned value proxies: one row per class.

template <class P, class N, class Make, bool Adopts = false>
struct OwnedRow {
  using Proxy = P;
  using Native = N;
  // Each call builds a fresh native object. The caller owns it until a proxy takes it over through
  // wrap().
  static N* make() { return Make{}(); }
  // Hides the two constructor shapes from the typed tests. With Adopts set, the proxy's
  // constructor takes the pointer alone and the owned flag has no effect; otherwise the flag is
  // passed on.
  static clr::Ref<P> wrap(N* n, bool owned) {
    // The test must be made at compile time: the branch not taken is discarded for the row, so a
    // proxy needs only one of the two constructors.
    if constexpr (Adopts)
      return clr::gcnew<P>(n);
    else
      return clr::gcnew<P>(n, owned);
  }
  static constexpr bool adopts = Adopts;
};

// Produces a stateless function object type, because OwnedRow takes its maker as a template type
// argument. The expression is evaluated anew on every call, so two calls never share an object.
#define MAKER(Name, expr)                    \
  struct Name {                              \
    auto operator()() const { return expr; } \
  }
MAKER(MakeInformation, new CustomFieldInformation(AString(L"Cost"), AString(L"Unit cost")));
// The braces alone would not keep the preprocessor from splitting at the comma. The constructor's
// parentheses around {1, 2} do, and so the whole expression arrives as one macro argument.
MAKER(MakeNecessary, new CustomFieldNecessaryData({1, 2}));
MAKER(MakeValue, new CustomFieldValue(AString(L"12"), 12.0));
MAKER(MakeGraphics, new CustomFieldGraphics(AColor(0x00FF00)));
MAKER(MakeSchedulable, new SchedulableField(1, 42));
MAKER(MakeFilter, new ScheduleFilter(ScheduleFieldId(3), 1, 2.5));
MAKER(MakeSortGroup, new ScheduleSortGroupField(ScheduleFieldId(4), false));
MAKER(MakeExportOptions, new ViewScheduleExportOptions(AString(L","), AString(L"\"")));
MAKER(MakeCommand, new ExternalDataManagerCommand(ExternalDataManagerCommandId(), AString(L"Sync")));
MAKER(MakeDataItem, new ExternalDataManagerDataItem(AString(L"k"), AString(L"v")));
MAKER(MakeTool, new ExternalDataManagerTool(AString(L"Import"), true));
MAKER(MakeTolerance, new ToleranceParam(0.01, true));

// Reads the native class's live counter where it has one. For other classes it returns 0 both
// before and after, so comparing the counts says something only about classes that offer
// liveCount().
template <class N>
int32_t liveOf() {
  if constexpr (requires { N::liveCount(); })
    return N::liveCount();
  else
    return 0;  // plain data: released through AddressSanitizer's eyes only
}

// The fixture is empty; it exists so that each typed test runs once for every row of OwnedRows. A
// new owned proxy needs a maker, a row here and an ACCESSOR line below, plus a case in
// NameTheNativeClass to pin its message.
template <class Row>
class OwnedValueProxies : public ::testing::Test {};

using OwnedRows =
    ::testing::Types<OwnedRow<CustomFieldInformationProxy, CustomFieldInformation, MakeInformation>,
                     OwnedRow<CustomFieldNecessaryDataProxy, CustomFieldNecessaryData, MakeNecessary>,
                     OwnedRow<CustomFieldValueProxy, CustomFieldValue, MakeValue>,
                     OwnedRow<CustomFieldGraphicsProxy, CustomFieldGraphics, MakeGraphics>,
                     OwnedRow<SchedulableFieldProxy, SchedulableField, MakeSchedulable>,
                     OwnedRow<ScheduleFilterProxy, ScheduleFilter, MakeFilter>,
                     OwnedRow<ScheduleSortGroupFieldProxy, ScheduleSortGroupField, MakeSortGroup>,
                     OwnedRow<ViewScheduleExportOptionsProxy, ViewScheduleExportOptions, MakeExportOptions>,
                     OwnedRow<ExternalDataManagerCommandProxy, ExternalDataManagerCommand, MakeCommand>,
                     OwnedRow<ExternalDataManagerDataItemProxy, ExternalDataManagerDataItem, MakeDataItem>,
                     OwnedRow<ExternalDataManagerToolProxy, ExternalDataManagerTool, MakeTool>,
                     OwnedRow<ToleranceParamProxy, ToleranceParam, MakeTolerance, true>>;
// Has to come before the first TYPED_TEST of this fixture, since those tests refer to the type
// list registered here.
TYPED_TEST_SUITE(OwnedValueProxies, OwnedRows);

// The primary template is declared but never defined, so using a proxy that has no specialization
// fails to build instead of calling something wrong.
template <class P, class N>
N* access(const clr::Ref<P>& p);
// Pastes the native name into the method name: ToleranceParam becomes
// getNativeObjectAsToleranceParam(). N must therefore be the bare class name, spelled as in the
// proxy's accessor.
#define ACCESSOR(P, N)                    \
  template <>                             \
  N* access<P, N>(const clr::Ref<P>& p) { \
    return p->getNativeObjectAs##N();     \
  }
// The specializations must be visible before the tests that use them. The last two in the list,
// for CustomFieldOneRowData and ScheduleField, serve the weak-or-owned checks further down.
ACCESSOR(CustomFieldInformationProxy, CustomFieldInformation)
ACCESSOR(CustomFieldNecessaryDataProxy, CustomFieldNecessaryData)
ACCESSOR(CustomFieldValueProxy, CustomFieldValue)
ACCESSOR(CustomFieldGraphicsProxy, CustomFieldGraphics)
ACCESSOR(SchedulableFieldProxy, SchedulableField)
ACCESSOR(ScheduleFilterProxy, ScheduleFilter)
ACCESSOR(ScheduleSortGroupFieldProxy, ScheduleSortGroupField)
ACCESSOR(ViewScheduleExportOptionsProxy, ViewScheduleExportOptions)
ACCESSOR(ExternalDataManagerCommandProxy, ExternalDataManagerCommand)
ACCESSOR(ExternalDataManagerDataItemProxy, ExternalDataManagerDataItem)
ACCESSOR(ExternalDataManagerToolProxy, ExternalDataManagerTool)
ACCESSOR(ToleranceParamProxy, ToleranceParam)
ACCESSOR(CustomFieldOneRowDataProxy, CustomFieldOneRowData)
ACCESSOR(ScheduleFieldProxy, ScheduleField)

template <class P>
std::string unitOf() {
  // Derives the source folder from the qualified proxy name. A name containing "::Structure::" or
  // "::UI::" gives "bridges", so its file is expected to start with "gensrc/bridges/API"; any
  // other name gives "schedules".
  std::string folder = std::string(P::kClass.view()).find("::UI::") != std::string::npos ||
                               std::string(P::kClass.view()).find("::Structure::") != std::string::npos
                           ? "bridges"
                           : "schedules";
  return folder;
}

// A null pointer must be refused for both values of the flag. For the adopting row wrap() ignores
// the flag, so the same constructor is simply run twice.
TYPED_TEST(OwnedValueProxies, NullFailsNamingObjectAndTheConstructor) {
  using Row = TypeParam;
  using P = typename Row::Proxy;
  for (bool owned : {true, false}) {
    try {
      Row::wrap(nullptr, owned);
      ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
    } catch (const ArgumentNullExceptionProxy& e) {
      const std::string q(P::kClass.view());
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      // A constructor is identified as class::class. For q equal to "A::FooProxy" the expected
      // function is "A::FooProxy::FooProxy".
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), q + "::" + unqualified(q));
      // Only the folder and the "API" prefix are compared, because the rest of the file name
      // cannot be derived from the proxy's class name here.
      EXPECT_TRUE(utf8(e.get_FunctionId()->get_File()).starts_with("gensrc/" + unitOf<P>() + "/API"))
          << utf8(e.get_FunctionId()->get_File());
    }
  }
}

TYPED_TEST(OwnedValueProxies, AccessorReturnsTheObjectUntilDisposedThenNamesTheNativeClass) {
  using Row = TypeParam;
  using P = typename Row::Proxy;
  using N = typename Row::Native;
  // Counted before the native object exists, so returning to this number after Dispose means that
  // exactly this object was released.
  const int32_t before = liveOf<N>();
  N* native = Row::make();
  auto proxy = Row::wrap(native, true);
  // The extra parentheses are needed: without them the comma in the template arguments would split
  // the macro's argument in two.
  EXPECT_EQ((access<P, N>(proxy)), native);
  EXPECT_TRUE(P::get_IsValidObject(proxy));
  proxy->Dispose();
  EXPECT_EQ(liveOf<N>(), before);
  proxy->Dispose();  // nothing left to release
  EXPECT_EQ(liveOf<N>(), before);
  EXPECT_FALSE(P::get_IsValidObject(proxy));
  const std::string q(P::kClass.view());
  // The proxy itself stays usable after Dispose; only reaching for the native object fails. This
  // test checks the shape of the message and where it comes from, while NameTheNativeClass below
  // compares the full text.
  try {
    access<P, N>(proxy);
    ADD_FAILURE() << "expected InvalidObjectExceptionProxy";
  } catch (const InvalidObjectExceptionProxy& e) {
    // The message names the native class, which is not the proxy's name.
    const std::string nativeName = std::string(utf8(e.get_Message()))
                                       .substr(std::string("Cannot access disposed object of type ").size());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(utf8(e.get_Message()).rfind("Cannot access disposed object of type ", 0), 0u);
    EXPECT_EQ(nativeName.back(), '.');
    // The failure carries the identity of getValidObject, not that of the accessor that was
    // called.
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), q + "::getValidObject");
  }
}

// Covers the path without Dispose, where the finalizer has to release the native object.
TYPED_TEST(OwnedValueProxies, FinalizationReleasesTheOwnedObjectOnce) {
  using Row = TypeParam;
  using N = typename Row::Native;
  // Must be in force before the proxy is dropped and stay so until the finalizers have run,
  // because no application exists here to take the object over.
  FreeAfterHospice freeing(true);
  const int32_t before = liveOf<N>();
  Row::wrap(Row::make(), true);  // dropped at once: finalized on the collector's thread
  // The finalizer runs on another thread, so reading the counter without this wait would race with
  // the release.
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(liveOf<N>(), before);
}

// The message spells the native class, exactly.
struct DisposedMessageCase {
  // The handles are typed as clr::Object so that cases for different proxy classes fit into one
  // array. The access callback disposes the proxy first and then reaches for the native object, so
  // it is expected to throw.
  std::function<clr::Ref<clr::Object>()> make;
  std::function<void(const clr::Ref<clr::Object>&)> access;
  std::string message;
};

// P and N are given explicitly by the callers, which lets their captureless lambdas convert to the
// plain function pointer. With N left to deduction that conversion would not take place.
template <class P, class N>
DisposedMessageCase disposedCase(N* (*make)(), const char* nativeName) {
  // The pointer is captured by value, as the returned case calls it only later, after this
  // function has returned.
  return {[make] { return clr::Ref<clr::Object>(clr::gcnew<P>(make(), true)); },
          [](const clr::Ref<clr::Object>& o) {
            // Recovers the concrete proxy type that make() erased, which Dispose and the typed
            // accessor need.
            auto p = o.as<P>();
            p->Dispose();
            access<P, N>(p);
          },
          std::string("Cannot access disposed object of type ") + nativeName + "."};
}

TEST(OwnedValueProxyMessages, NameTheNativeClass) {
  // Eleven of the twelve owned classes share the constructor with an owned flag and fit this
  // table.
  const DisposedMessageCase cases[] = {
      disposedCase<CustomFieldInformationProxy, CustomFieldInformation>([] { return MakeInformation{}(); },
                                                                        "CustomFieldInformation"),
      disposedCase<CustomFieldNecessaryDataProxy, CustomFieldNecessaryData>([] { return MakeNecessary{}(); },
                                                                            "CustomFieldNecessaryData"),
      disposedCase<CustomFieldValueProxy, CustomFieldValue>([] { return MakeValue{}(); }, "CustomFieldValue"),
      disposedCase<CustomFieldGraphicsProxy, CustomFieldGraphics>([] { return MakeGraphics{}(); },
                                                                  "CustomFieldGraphics"),
      disposedCase<SchedulableFieldProxy, SchedulableField>([] { return MakeSchedulable{}(); },
                                                            "SchedulableField"),
      disposedCase<ScheduleFilterProxy, ScheduleFilter>([] { return MakeFilter{}(); }, "ScheduleFilter"),
      disposedCase<ScheduleSortGroupFieldProxy, ScheduleSortGroupField>([] { return MakeSortGroup{}(); },
                                                                        "ScheduleSortGroupField"),
      disposedCase<ViewScheduleExportOptionsProxy, ViewScheduleExportOptions>(
          [] { return MakeExportOptions{}(); }, "ViewScheduleExportOptions"),
      disposedCase<ExternalDataManagerCommandProxy, ExternalDataManagerCommand>(
          [] { return MakeCommand{}(); }, "ExternalDataManagerCommand"),
      disposedCase<ExternalDataManagerDataItemProxy, ExternalDataManagerDataItem>(
          [] { return MakeDataItem{}(); }, "ExternalDataManagerDataItem"),
      disposedCase<ExternalDataManagerToolProxy, ExternalDataManagerTool>([] { return MakeTool{}(); },
                                                                          "ExternalDataManagerTool"),
  };
  for (const auto& c : cases) {
    auto proxy = c.make();
    // The native name is compared letter by letter through the complete message. For
    // SchedulableField that is "Cannot access disposed object of type SchedulableField."
    expectInvalidObject([&] { c.access(proxy); }, c.message);
  }
  // Handled apart from the table because this proxy's constructor takes only the pointer, while
  // disposedCase always passes a flag as well.
  auto tolerance = clr::gcnew<ToleranceParamProxy>(new ToleranceParam(1.0, false));
  tolerance->Dispose();
  expectInvalidObject([&] { tolerance->getNativeObjectAsToleranceParam(); },
                      "Cannot access disposed object of type ToleranceParam.");
}

// An owned value proxy has no borrowing mode. Given false it accepts the non-null pointer without
// an exception but holds no object, so it behaves like a disposed proxy from the start.
TEST(OwnedValueProxyMessages, BuiltWithoutOwnershipKeepsNothing) {
  CustomFieldValue value(AString(L"x"), 1.0);
  // Taken after the local value was built, so the count includes it. A wrong release in Dispose
  // would show as one fewer, and would also delete an object living on the stack.
  const int32_t before = CustomFieldValue::liveCount();
  auto proxy = clr::gcnew<CustomFieldValueProxy>(&value, false);
  EXPECT_FALSE(CustomFieldValueProxy::get_IsValidObject(proxy));
  expectInvalidObject([&] { proxy->getNativeObjectAsCustomFieldValue(); },
                      "Cannot access disposed object of type CustomFieldValue.");
  proxy->Dispose();
  EXPECT_EQ(CustomFieldValue::liveCount(), before);
}

// ---------------------------------------------------------------------------------------------
// Weak-or-owned proxies: one row per class.

template <class P, class N>
struct WeakRow {
  using Proxy = P;
  using Native = N;
};

// Every native class in these six rows must be default-constructible and offer liveCount(), since
// the tests below use both directly without a maker or liveOf().
template <class Row>
class WeakOrOwnedProxies : public ::testing::Test {};

using WeakRows =
    ::testing::Types<WeakRow<CustomFieldDataProxy, CustomFieldData>,
                     WeakRow<CustomFieldOneRowDataProxy, CustomFieldOneRowData>,
                     WeakRow<ScheduleDefinitionProxy, ScheduleSchema>,
                     WeakRow<ScheduleFieldProxy, ScheduleField>,
                     WeakRow<ScheduleHeightsOnSheetProxy, ScheduleHeightsOnSheet>,
                     WeakRow<AnalyticalAutomationClientManagerProxy, AnalyticalAutomationClientManager>>;
TYPED_TEST_SUITE(WeakOrOwnedProxies, WeakRows);

// Null is refused in the borrowing mode too, so a proxy of this kind never starts out without an
// object.
TYPED_TEST(WeakOrOwnedProxies, NullFailsNamingObjectWhetherOwnedOrNot) {
  using P = typename TypeParam::Proxy;
  for (bool owned : {true, false}) {
    try {
      clr::gcnew<P>(nullptr, owned);
      ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
    } catch (const ArgumentNullExceptionProxy& e) {
      const std::string q(P::kClass.view());
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), q + "::" + unqualified(q));
      EXPECT_TRUE(utf8(e.get_FunctionId()->get_File()).starts_with("gensrc/" + unitOf<P>() + "/API"));
    }
  }
}

TYPED_TEST(WeakOrOwnedProxies, AnOwningProxyReleasesOnceABorrowingOneNever) {
  using P = typename TypeParam::Proxy;
  using N = typename TypeParam::Native;
  const int32_t before = N::liveCount();
  // First of three ways to let go: an explicit Dispose by the owner, then finalization of an
  // owner, then Dispose by a borrower. All of them are measured against the same starting count.
  auto owning = clr::gcnew<P>(new N(), true);
  EXPECT_TRUE(P::get_IsValidObject(owning));
  owning->Dispose();
  EXPECT_EQ(N::liveCount(), before);
  EXPECT_FALSE(P::get_IsValidObject(owning));
  // A repeated Dispose must find nothing to release. A second delete would also disturb the counts
  // compared below.
  owning->Dispose();

  {
    // The inner scope ends the guard right after the finalizers have run, so the borrowing check
    // below works under the previous setting.
    FreeAfterHospice freeing(true);
    clr::gcnew<P>(new N(), true);
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(N::liveCount(), before);
  }

  // Lives on the stack and was created after the starting count was taken, which is where the
  // extra one in the last comparison comes from.
  N watched;
  auto borrowing = clr::gcnew<P>(&watched, false);
  EXPECT_TRUE(P::get_IsValidObject(borrowing));
  borrowing->Dispose();
  // Dispose cuts a borrowing proxy off from its object although the object is still alive.
  EXPECT_FALSE(P::get_IsValidObject(borrowing));
  EXPECT_EQ(N::liveCount(), before + 1);  // still the caller's
}

// Validity follows the native object itself: deleting it is enough, and nobody has to tell the
// proxy.
TYPED_TEST(WeakOrOwnedProxies, ABorrowingProxyNoticesTheObjectIsGone) {
  using P = typename TypeParam::Proxy;
  using N = typename TypeParam::Native;
  auto* native = new N();
  auto proxy = clr::gcnew<P>(native, false);
  EXPECT_TRUE(P::get_IsValidObject(proxy));
  delete native;
  EXPECT_FALSE(P::get_IsValidObject(proxy));
}

// The two weak-or-owned accessors pass on the weak pointer's two failures.
template <class P, class N>
void checkWeakAccessor() {
  // Walks through three states: a borrower that was disposed, a borrower whose object was deleted,
  // and an owner that was disposed. Which of the two messages appears depends on which side went
  // away.
  N native;
  auto borrowing = clr::gcnew<P>(&native, false);
  EXPECT_EQ((access<P, N>(borrowing)), &native);
  borrowing->Dispose();
  // The native object is still alive here, so the failure can only concern the managed side.
  expectInvalidObject([&] { access<P, N>(borrowing); }, kManagedObjectFailure);

  auto* doomed = new N();
  auto orphan = clr::gcnew<P>(doomed, false);
  delete doomed;
  // The reverse case: the proxy was never disposed, but its object is gone.
  expectInvalidObject([&] { access<P, N>(orphan); }, kNativeObjectFailure);

  auto* mine = new N();
  auto owning = clr::gcnew<P>(mine, true);
  EXPECT_EQ((access<P, N>(owning)), mine);
  owning->Dispose();
  // Disposing an owner ends both sides, and the managed failure is the one reported.
  expectInvalidObject([&] { access<P, N>(owning); }, kManagedObjectFailure);
}

// These are the two weak-or-owned proxies with an access() specialization; adding another class
// here needs an ACCESSOR line first.
TEST(WeakOrOwnedAccessors, PassOnTheWeakPointersFailures) {
  checkWeakAccessor<CustomFieldOneRowDataProxy, CustomFieldOneRowData>();
  checkWeakAccessor<ScheduleFieldProxy, ScheduleField>();
}

// ---------------------------------------------------------------------------------------------
// Creators and base-forwarding constructors.

TEST(Creators, BuildTheirClassOverTheElementWithTheRightBaseChain) {
  ADocument doc(AString(L"Project"), 100);
  auto* instance = doc.create<ScheduleInstance>();
  // The creator returns a plain object handle, so the concrete class has to be recovered by a
  // cast. The fatal assertion after it keeps a failed cast from being dereferenced.
  clr::Ref<clr::Object> made = ScheduleSheetInstanceProxy_ScheduleInstance_Creator(instance, false);
  auto sheetInstance = made.as<ScheduleSheetInstanceProxy>();
  ASSERT_TRUE(sheetInstance);
  EXPECT_EQ(sheetInstance->getNativeObjectAsElement(), instance);
  EXPECT_EQ(clr::typeOf<ScheduleSheetInstanceProxy>()->get_BaseType(), clr::typeOf<ElementProxy>());

  auto* schedule = doc.create<DBViewSchedule>(AString(L"Doors"));
  // Passes true on purpose: elements belong to their document, and the flag must not change that.
  // Compare CustomFieldDataProxy and the other weak-or-owned classes, where the same flag does
  // make the proxy the owner.
  made = ViewScheduleProxy_DBViewSchedule_Creator(schedule, true);
  auto view = made.as<ViewScheduleProxy>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->getNativeObjectAsDBView(), schedule);
  EXPECT_EQ(clr::typeOf<ViewScheduleProxy>()->get_BaseType(), clr::typeOf<TableViewProxy>());
  view->Dispose();  // the document keeps its view
  // Both reading the id through the pointer and finding it in the document rely on the schedule
  // having survived Dispose.
  EXPECT_EQ(doc.getElement(schedule->getId()), schedule);
}

// Counts its destructions; its run-time class stays that of the event arguments.
class CountedArgs : public ExternalDataManagerChangedEventArgs {
 public:
  // Static, so it outlives each test and has to be reset before use. Being atomic, it can also be
  // read here while a destructor runs on another thread.
  static inline std::atomic<int> s_destroyed{0};
  using ExternalDataManagerChangedEventArgs::ExternalDataManagerChangedEventArgs;
  // Counting works through a pointer to the base class because the base's destructor is virtual,
  // as the override requires.
  ~CountedArgs() override { ++s_destroyed; }
};

TEST(Creators, EventArgumentsGiveTheBaseThePointerAndTheOwnedFlag) {
  EXPECT_EQ(clr::typeOf<ExternalDataManagerChangedEventArgsProxy>()->get_BaseType(),
            clr::typeOf<ZarpoAPISingleEventArgsProxy>());
  CountedArgs::s_destroyed = 0;
  // Lives on the stack, so a proxy that ignored the false flag would delete an object it was only
  // lent.
  CountedArgs lent(nullptr, 2);
  auto borrowed =
      ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator(&lent, false)
          .as<ExternalDataManagerChangedEventArgsProxy>();
  ASSERT_TRUE(borrowed);
  EXPECT_EQ(borrowed->getNativeObjectAsSingleEventArgs(), &lent);
  borrowed->Dispose();
  EXPECT_EQ(CountedArgs::s_destroyed, 0);

  auto* given = new CountedArgs(nullptr, 3);
  auto owning =
      ExternalDataManagerChangedEventArgsProxy_ExternalDataManagerChangedEventArgs_Creator(given, true)
          .as<ExternalDataManagerChangedEventArgsProxy>();
  ASSERT_TRUE(owning);
  EXPECT_EQ(owning->getNativeObjectAsSingleEventArgs(), given);
  owning->Dispose();
  // Compared with exactly 1, and again after a second Dispose, so both a missing and a doubled
  // release are caught.
  EXPECT_EQ(CountedArgs::s_destroyed, 1);
  owning->Dispose();
  EXPECT_EQ(CountedArgs::s_destroyed, 1);
}

// ---------------------------------------------------------------------------------------------
// Ids and equality.

// A plain accessor of a value class runs outside the frame: a null handle is the managed
// runtime's null reference, not an argument failure with a member's identity.
TEST(ScheduleFieldIdProxyTest, KeepsItsIdAndFailsANullHandleAsANullReference) {
  // The extremes and -1 must come back unchanged, which means the proxy neither checks the range
  // nor treats a negative id specially.
  for (int32_t id : {-1, 0, 7, INT32_MAX, INT32_MIN})
    EXPECT_EQ(ScheduleFieldIdProxy::get_IntegerValue(clr::gcnew<ScheduleFieldIdProxy>(id)), id);
  try {
    (void)ScheduleFieldIdProxy::get_IntegerValue(nullptr);
    ADD_FAILURE() << "expected NullReferenceException";
  } catch (const clr::Exception& e) {
    // Compares the run-time type exactly. The handler accepts every clr::Exception, so without
    // this line any other managed failure would pass as well.
    EXPECT_EQ(typeid(e), typeid(clr::NullReferenceException));
  }
}

// The proxy is built from the guid, but its parent class is GuidEnumProxy; reading the value back
// and checking the parent together pin that relation.
TEST(ExternalDataManagerCommandIdProxyTest, HandsItsGuidToTheBase) {
  const clr::Guid guid = clr::Guid::NewGuid();
  auto id = clr::gcnew<ExternalDataManagerCommandIdProxy>(guid);
  EXPECT_EQ(id->get_Guid(), guid);
  EXPECT_EQ(clr::typeOf<ExternalDataManagerCommandIdProxy>()->get_BaseType(), clr::typeOf<GuidEnumProxy>());
}

// One row per class: two equal values from distinct objects and a different one.
template <class X>
struct EqualityRow {
  using Proxy = X;
  // The factories for first and same must return separate objects with equal values, or the check
  // against identity would prove nothing.
  std::function<clr::Ref<X>()> first, same, other;
};

template <class X>
void checkEqualityRules(const EqualityRow<X>& row) {
  const clr::Ref<X> none;
  auto a = row.first();
  auto b = row.same();
  auto c = row.other();
  // Fatal, since the comparisons below would pass trivially if both handles pointed at one object.
  ASSERT_NE(a.get(), b.get());
  EXPECT_TRUE(none == clr::Ref<X>());
  EXPECT_TRUE(X::op_Equality(none, none));
  // A null handle on either side gives false without an exception, so the operator has to test for
  // null before it reads a value.
  EXPECT_FALSE(a == none);
  EXPECT_FALSE(none == a);
  EXPECT_TRUE(a == b);  // by value, not by identity
  EXPECT_TRUE(a == a);
  EXPECT_FALSE(a == c);
  // Repeats the unequal case with the operands swapped and through the named operator, so the
  // result does not depend on the order or on the way of calling.
  EXPECT_FALSE(X::op_Equality(c, a));
}

TEST(EqualityOperators, FollowTheThreeRules) {
  checkEqualityRules(EqualityRow<ScheduleFieldIdProxy>{[] { return clr::gcnew<ScheduleFieldIdProxy>(5); },
                                                       [] { return clr::gcnew<ScheduleFieldIdProxy>(5); },
                                                       [] { return clr::gcnew<ScheduleFieldIdProxy>(6); }});
  const clr::Guid g = clr::Guid::NewGuid();
  // One guid is captured by both equal factories, while the third draws its own.
  checkEqualityRules(EqualityRow<ExternalDataManagerCommandIdProxy>{
      [g] { return clr::gcnew<ExternalDataManagerCommandIdProxy>(g); },
      [g] { return clr::gcnew<ExternalDataManagerCommandIdProxy>(g); },
      [] { return clr::gcnew<ExternalDataManagerCommandIdProxy>(clr::Guid::NewGuid()); }});
  // The unequal field differs in the first constructor argument only, 2 against 1, with 42 kept
  // the same, so that argument has to take part in the comparison.
  checkEqualityRules(EqualityRow<SchedulableFieldProxy>{
      [] { return clr::gcnew<SchedulableFieldProxy>(new SchedulableField(1, 42), true); },
      [] { return clr::gcnew<SchedulableFieldProxy>(new SchedulableField(1, 42), true); },
      [] { return clr::gcnew<SchedulableFieldProxy>(new SchedulableField(2, 42), true); }});
}

// Separates the two steps of the operator: null handles are settled first, and only then are the
// native objects reached, which fails for a disposed proxy.
TEST(EqualityOperators, ASchedulableFieldComparedAfterDisposalFailsButNullChecksDoNot) {
  auto a = clr::gcnew<SchedulableFieldProxy>(new SchedulableField(1, 42), true);
  auto b = clr::gcnew<SchedulableFieldProxy>(new SchedulableField(1, 42), true);
  a->Dispose();
  EXPECT_FALSE(a == clr::Ref<SchedulableFieldProxy>());
  // Only the left side was disposed, and the valid right side does not rescue the comparison.
  expectInvalidObject([&] { (void)(a == b); }, "Cannot access disposed object of type SchedulableField.");
}

}  // namespace
