// Owned value proxies: construction, access, the release rule on every path, and the disposal
// chain of proxies derived from them.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <clr/Exception.h>
#include <clr/GC.h>
#include <clr/Type.h>

#include "runtime/lifetime/LifetimeFixture.h"
#include "runtime/lifetime/Natives.h"
#include "runtime/lifetime/TestProxies.h"

namespace {

using namespace lifetime_test;
using namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Strings = std::vector<std::string>;

// Both constants are compared for exact equality. The message carries the native type's bare name,
// while the proxy name is fully qualified and the tests append "::getValidObject" or
// "::DeallocOnlyProxy" to it to form the expected function identity.
constexpr const char* kDisposedMessage = "Cannot access disposed object of type DeallocOnlyNative.";
constexpr const char* kProxyName = "Quandrel::Zarpo::Proxy::DB::LifetimeTest::DeallocOnlyProxy";

class OwnedValueProxyTest : public WithApplication {
 protected:
  // The tally and the journal are static and outlive a test, so both start empty here; the checks
  // on exact counts and exact journal sequences depend on it. The value returned by take() is
  // dropped on purpose.
  void SetUp() override {
    WithApplication::SetUp();
    DeallocOnlyNative::tally.reset();
    Journal::take();
  }
  // DeallocOnlyNative is trivially destructible and never raises the destroyed count, so its
  // operator delete is the only place where a deletion shows.
  static int deleted() { return DeallocOnlyNative::tally.deallocated; }
};

// The accessor has to throw exactly this exception type: returning normally is recorded as a
// failure, and any other exception leaves the helper and fails the calling test.
void expectDisposedFailure(DeallocOnlyProxy& proxy) {
  try {
    proxy.getNativeObjectAsDeallocOnlyNative();
    ADD_FAILURE() << "a proxy without its object was accessed";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kDisposedMessage);
    expectIdentity(e, kTestUnit, UnitLines::ownedValueAccessor, std::string(kProxyName) + "::getValidObject");
  }
}

TEST_F(OwnedValueProxyTest, DisposeDeletesOnceOnTheCallersThreadAndTheFinalizerNeverRuns) {
  // The count is not reset between tests, so only its change across this test means anything.
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  auto* native = new DeallocOnlyNative(7);
  {
    // The inner scope drops the last handle before the wait below; a proxy still referenced there
    // could not show whether its finalizer was suppressed.
    auto proxy = clr::gcnew<DeallocOnlyProxy>(native, true);
    EXPECT_TRUE(DeallocOnlyProxy::get_IsValidObject(proxy));
    EXPECT_EQ(proxy->getNativeObjectAsDeallocOnlyNative(), native);

    proxy->Dispose();
    EXPECT_EQ(deleted(), 1);
    EXPECT_EQ(DeallocOnlyNative::tally.onFinalizerThread, 0);
    EXPECT_FALSE(DeallocOnlyProxy::get_IsValidObject(proxy));
    expectDisposedFailure(*proxy);

    // A second Dispose() finds no object left, so the deletion count stays at 1.
    proxy->Dispose();
    EXPECT_EQ(deleted(), 1);
  }
  clr::GC::WaitForPendingFinalizers();
  // An unchanged count shows that Dispose() took the proxy off finalization altogether, not merely
  // that its finalizer had nothing to delete.
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore);
  EXPECT_EQ(deleted(), 1);
  EXPECT_EQ(hospice().getCount(), 0);
}

// Passing false leaves the native object with the caller: neither Dispose() nor the hospice
// touches it, so the test deletes it itself once the counts are checked.
TEST_F(OwnedValueProxyTest, BuiltWithoutOwnershipItKeepsNothingAndBehavesAsDisposed) {
  auto* native = new DeallocOnlyNative;
  {
    auto proxy = clr::gcnew<DeallocOnlyProxy>(native, false);
    EXPECT_FALSE(DeallocOnlyProxy::get_IsValidObject(proxy));
    expectDisposedFailure(*proxy);
    proxy->Dispose();
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(deleted(), 0);
  EXPECT_EQ(hospice().getCount(), 0);
  delete native;
}

TEST_F(OwnedValueProxyTest, ThePublicConstructorOwnsWhatTheRoutineMakes) {
  {
    auto proxy = clr::gcnew<DeallocOnlyProxy>(int32_t{42});
    EXPECT_TRUE(DeallocOnlyProxy::get_IsValidObject(proxy));
    EXPECT_EQ(proxy->getNativeObjectAsDeallocOnlyNative()->width, 42);
    proxy->Dispose();
  }
  EXPECT_EQ(DeallocOnlyNative::tally.constructed, 1);
  EXPECT_EQ(deleted(), 1);

  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  // The argument -1 makes construction throw before any native object is counted, so constructed
  // stays at the 1 left by the proxy made with 42.
  EXPECT_THROW(clr::gcnew<DeallocOnlyProxy>(int32_t{-1}), std::invalid_argument);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(DeallocOnlyNative::tally.constructed, 1);
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore) << "no proxy was made, so none is finalized";
}

TEST_F(OwnedValueProxyTest, IsValidObjectThroughANullHandleIsANullReference) {
  EXPECT_THROW(DeallocOnlyProxy::get_IsValidObject(nullptr), clr::NullReferenceException);
}

// The expected line is held by pointer and read only when the test body runs, not when the
// parameter list is built.
struct NullConstruction {
  const char* name;
  std::function<void()> construct;
  const uint32_t* line;
};
// gtest finds this by argument-dependent lookup and prints the case's name; otherwise it would
// dump the struct's raw bytes.
void PrintTo(const NullConstruction& c, std::ostream* os) {
  *os << c.name;
}

class OwnedValueNullConstruction : public ::testing::TestWithParam<NullConstruction> {};

// Null is refused whether or not ownership is asked for. The owned and not_owned cases share one
// constructor and so expect the same line, while the adopting constructor reports a line of its
// own.
TEST_P(OwnedValueNullConstruction, FailsNamingTheObjectWithTheConstructorsIdentity) {
  try {
    GetParam().construct();
    ADD_FAILURE() << "a proxy was made over null";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_ArgName()), "object");
    expectIdentity(e, kTestUnit, *GetParam().line, std::string(kProxyName) + "::DeallocOnlyProxy");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Constructors, OwnedValueNullConstruction,
    ::testing::Values(NullConstruction{"owned", [] { clr::gcnew<DeallocOnlyProxy>(nullptr, true); },
                                       &UnitLines::ownedValueCtor},
                      NullConstruction{"not_owned", [] { clr::gcnew<DeallocOnlyProxy>(nullptr, false); },
                                       &UnitLines::ownedValueCtor},
                      NullConstruction{
                          "adopting",
                          [] { clr::gcnew<DeallocOnlyProxy>(static_cast<DeallocOnlyNative*>(nullptr)); },
                          &UnitLines::ownedValueAdoptingCtor}),
    [](const auto& info) { return std::string(info.param.name); });

// The release rule on the finalizer's side, for every way of deleting a T.
template <class Kind>
class FinalizedOwnerTest : public WithApplication {
 protected:
  // The counters belong to the native class and are shared by the tests of a kind, so they are
  // cleared for each one.
  void SetUp() override {
    WithApplication::SetUp();
    Kind::reset();
  }
  // Drops an owning proxy without disposing it and waits for its finalizer.
  static void dropOwner() {
    // The returned handle is a temporary that dies at the end of this statement, so nothing refers
    // to the proxy when the wait begins.
    clr::gcnew<KindProxy<Kind>>(Kind::make(), true);
    clr::GC::WaitForPendingFinalizers();
  }
};
TYPED_TEST_SUITE(FinalizedOwnerTest, Kinds);

// The finalizer only hands the object over: the count rises by one and nothing is deleted. The
// drain then returns 1 and deletes on the test's own thread, which is why the finalizer-thread
// tally stays 0. A second drain finds nothing more.
TYPED_TEST(FinalizedOwnerTest, WithAnApplicationTheObjectWaitsInTheHospiceUntilItDrains) {
  const int32_t countBefore = this->hospice().getCount();
  this->dropOwner();
  EXPECT_EQ(TypeParam::deleted(), 0);
  EXPECT_EQ(this->hospice().getCount(), countBefore + 1);
  EXPECT_EQ(this->hospice().getLiveEntryCount(), 1);

  EXPECT_EQ(this->hospice().destroyDiscardedObjects(), 1);
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_TRUE(TypeParam::deletedItsOwnWay());
  EXPECT_EQ(TypeParam::tally().onFinalizerThread, 0) << "the application's side deletes it";
  this->hospice().destroyDiscardedObjects();
  EXPECT_EQ(TypeParam::deleted(), 1);
}

TYPED_TEST(FinalizedOwnerTest, WithoutAFreeSlotTheFinalizerDeletesAtOnce) {
  // The capacity has to be 0 before the proxy is dropped. The hand-over then finds no slot and
  // deletes on the thread that made it, here the finalizer's, without counting an entry.
  this->hospice().setCapacityForTests(0);
  this->dropOwner();
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_TRUE(TypeParam::deletedItsOwnWay());
  EXPECT_EQ(TypeParam::tally().onFinalizerThread, 1);
  EXPECT_EQ(this->hospice().getCount(), 0);
}

TYPED_TEST(FinalizedOwnerTest, DisposeThenFinalizationReleasesOnce) {
  {
    auto proxy = clr::gcnew<KindProxy<TypeParam>>(TypeParam::make(), true);
    proxy->Dispose();
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(TypeParam::deleted(), 1);
  EXPECT_EQ(TypeParam::tally().onFinalizerThread, 0);
  EXPECT_EQ(this->hospice().getCount(), 0);
}

// No application: the hospice setting decides.
class WithoutApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp() keeps the test body from running, so an application left over
    // from elsewhere cannot turn these cases into hospice ones.
    ASSERT_EQ(ZarpoApplication::getApplication_(), nullptr);
    ClassDeallocKind::reset();
  }
  // Waiting here keeps a finalizer of this test from changing the static tallies while the next
  // test runs.
  void TearDown() override { clr::GC::WaitForPendingFinalizers(); }
};

TEST_F(WithoutApplication, TheFinalizerDeletesAtOnceWhenTheHospiceAllowsIt) {
  // The setting is process-wide and goes back to its old value when this object is destroyed, so
  // the wait for the finalizer has to happen inside its scope.
  FreeAfterHospiceSetting setting(true);
  clr::gcnew<KindProxy<ClassDeallocKind>>(new ClassDeallocNative, true);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(ClassDeallocNative::tally.destroyed, 1);
  EXPECT_EQ(ClassDeallocNative::tally.deallocated, 1);
  EXPECT_EQ(ClassDeallocNative::tally.onFinalizerThread, 1);
}

TEST_F(WithoutApplication, TheFinalizerLeavesTheObjectWhenTheHospiceForbidsFreeing) {
  FreeAfterHospiceSetting setting(false);
  auto* native = new ClassDeallocNative;
  clr::gcnew<KindProxy<ClassDeallocKind>>(native, true);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(ClassDeallocNative::tally.destroyed, 0);
  delete native;  // abandoned by the rule; freed here so the test leaks nothing
}

TEST_F(WithoutApplication, EitherWayTheProxyLetsGoOfItsObject) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "freeing allowed" : "freeing forbidden");
    ClassDeallocKind::reset();
    FreeAfterHospiceSetting setting(allowed);
    auto* native = new ClassDeallocNative;
    auto proxy = clr::gcnew<KindProxy<ClassDeallocKind>>(native, true);
    // Calling the release with false takes the finalizer's path on the test's own thread, while
    // the handle is still there to be queried.
    proxy->ReleaseUnmanagedResources(false);
    EXPECT_FALSE(KindProxy<ClassDeallocKind>::get_IsValidObject(proxy));
    EXPECT_EQ(ClassDeallocNative::tally.destroyed, allowed ? 1 : 0);
    // Disposing afterwards must change nothing: the count stays 1 where freeing was allowed and 0
    // where it was forbidden, since the proxy has already let go of its pointer in both cases.
    proxy->Dispose();
    EXPECT_EQ(ClassDeallocNative::tally.destroyed, allowed ? 1 : 0);
    // In the forbidden round the object is still alive and belongs to the test. This deletion
    // raises the tally, which the reset at the top of the loop clears.
    if (!allowed) delete native;
  }
}

// Derived proxies: each class's own release once, most derived first, then the holder's.
using DerivedProxyTest = OwnedValueProxyTest;

TEST_F(DerivedProxyTest, DisposeRunsTheChainMostDerivedFirstAndDeletesOnce) {
  {
    auto proxy = clr::gcnew<LeafProxy>(new DeallocOnlyNative, true);
    proxy->Dispose();
    // "native deleted" is written by the object's operator delete, so its place at the end shows
    // that the holder releases after both derived classes. take() also empties the journal, which
    // lets the check after the wait prove that no finalizer added to it.
    EXPECT_EQ(Journal::take(), (Strings{"Leaf release true", "Mid release true", "native deleted"}));
    EXPECT_FALSE(LeafProxy::get_IsValidObject(proxy));
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_TRUE(Journal::take().empty());
  EXPECT_EQ(deleted(), 1);
}

TEST_F(DerivedProxyTest, FinalizationRunsTheChainWithFalseAndTheHolderEntersTheHospice) {
  clr::gcnew<LeafProxy>(new DeallocOnlyNative, true);
  clr::GC::WaitForPendingFinalizers();
  // No "native deleted" yet: with false the holder passes its object to the hospice, and the entry
  // appears only after the drain below.
  EXPECT_EQ(Journal::take(), (Strings{"Leaf release false", "Mid release false"}));
  EXPECT_EQ(hospice().getLiveEntryCount(), 1);
  hospice().destroyDiscardedObjects();
  EXPECT_EQ(Journal::take(), (Strings{"native deleted"}));
}

TEST_F(DerivedProxyTest, TheBaseStillRunsWhenTheDerivedReleaseThrows) {
  {
    auto proxy = clr::gcnew<LeafProxy>(new DeallocOnlyNative, true);
    // The exception reaches the caller, yet the journal still shows the Mid release and the
    // deletion, so a throwing derived release neither leaks the object nor leaves the proxy valid.
    LeafProxy::s_throwOnce = true;
    EXPECT_THROW(proxy->Dispose(), std::runtime_error);
    EXPECT_EQ(Journal::take(), (Strings{"Leaf release true", "Mid release true", "native deleted"}));
    EXPECT_FALSE(LeafProxy::get_IsValidObject(proxy));
  }
  // The failed Dispose() did not suppress finalization; the finalizer finds nothing to release.
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Journal::take(), (Strings{"Leaf release false", "Mid release false"}));
  // The chain has run twice by now, but the holder was emptied the first time, so there is still
  // one deletion and no hospice entry.
  EXPECT_EQ(deleted(), 1);
  EXPECT_EQ(hospice().getCount(), 0);
}

TEST_F(DerivedProxyTest, ADerivedProxyWithoutAReleaseOfItsOwnReleasesTheBasesObjectOnce) {
  auto proxy = clr::gcnew<PlainSubProxy>(new DeallocOnlyNative, true);
  EXPECT_TRUE(PlainSubProxy::get_IsValidObject(proxy));
  proxy->Dispose();
  proxy->Dispose();
  EXPECT_EQ(deleted(), 1);
  EXPECT_FALSE(PlainSubProxy::get_IsValidObject(proxy));
}

// The base a derived proxy names is its template's Base, keyed on Self. A class derived from one
// without naming its own base would inherit its parent's alias and read its grandparent as its
// base; Type.BaseType refuses to compile for it instead.
class ForgetfulProxy : public LeafProxy {
 public:
  using LeafProxy::LeafProxy;
};
// The counterpart of the class above: it declares its own alias, so it passes the check that
// ForgetfulProxy fails.
class NamingProxy : public LeafProxy {
 public:
  using BaseType = LeafProxy;
  using LeafProxy::LeafProxy;
};
static_assert(std::is_same_v<LeafProxy::BaseType, MidProxy> &&
              std::is_same_v<MidProxy::BaseType, DeallocOnlyProxy>);
static_assert(clr::detail::InheritsBaseType<ForgetfulProxy>, "a forgotten alias is caught");
// Classes that name their base correctly must not be caught, and neither must DeallocOnlyProxy,
// where the chain begins.
static_assert(!clr::detail::InheritsBaseType<LeafProxy> && !clr::detail::InheritsBaseType<MidProxy> &&
              !clr::detail::InheritsBaseType<NamingProxy> &&
              !clr::detail::InheritsBaseType<DeallocOnlyProxy>);

TEST(DerivedProxyBase, TypeBaseTypeFollowsEachClassOfTheChain) {
  EXPECT_EQ(clr::typeOf<LeafProxy>()->get_BaseType(), clr::typeOf<MidProxy>());
  EXPECT_EQ(clr::typeOf<MidProxy>()->get_BaseType(), clr::typeOf<DeallocOnlyProxy>());
  // NamingProxy reports LeafProxy because of its own alias; the one it would otherwise inherit
  // from LeafProxy names MidProxy.
  EXPECT_EQ(clr::typeOf<NamingProxy>()->get_BaseType(), clr::typeOf<LeafProxy>());
}

}  // namespace
