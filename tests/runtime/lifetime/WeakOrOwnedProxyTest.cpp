// Weak-or-owned proxies, on the runtime's root object and on APIObjectProxy.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <clr/Exception.h>
#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>

#include "runtime/lifetime/LifetimeFixture.h"
#include "runtime/lifetime/Natives.h"
#include "runtime/lifetime/TestProxies.h"

namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest {

// Journals the APIObjectProxy step of the disposal, and whether the weak pointer was still
// linked then; it can be made to fail once.
class JournalingLeaderProxy : public WatchedLeaderProxy {
 public:
  // Atomic because the test thread sets it while the finalizer thread may also run the release
  // that reads it.
  static inline std::atomic<bool> s_throwOnce{false};
  JournalingLeaderProxy(WatchedLeader* object, bool owned) : WatchedLeaderProxy(object, owned) {}

  using WatchedLeaderProxy::ReleaseUnmanagedResources;

 protected:
  // Declaring this overload would hide the inherited one that takes a bool, which is why the using
  // declaration above brings it back.
  void ReleaseUnmanagedResources() override {
    bool linked = true;
    // An owner's weak pointer holds a null link, so getValidPtr throws even before the pointer is
    // disposed. Only a failure from validateManagedInstance means the pointer itself is gone; any
    // other one leaves linked true.
    try {
      m_wpRefObject->getValidPtr();
    } catch (const InvalidObjectExceptionProxy& e) {
      linked = e.get_FunctionId()->get_Function()->ToUtf8() != "validateManagedInstance";
    }
    lifetime_test::Journal::note(linked ? "base release, weak pointer linked"
                                        : "base release, weak pointer gone");
    // The real base step runs before the simulated failure, so the throw stands for a base that
    // did its work and then failed.
    APIObjectProxy::ReleaseUnmanagedResources();
    if (s_throwOnce.exchange(false)) throw std::runtime_error("base release failed");
  }
};

// Adds no release of its own, so disposing it exercises what it inherits from WatchedProxy.
class SubWatchedProxy : public corebrix::DerivedProxy<SubWatchedProxy, WatchedProxy, Watched> {
 public:
  SubWatchedProxy(Watched* object, bool owned) : DerivedProxy(object, owned) {}
};

}  // namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest

namespace {

using namespace lifetime_test;
using namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Strings = std::vector<std::string>;

// Gives the typed tests one vocabulary for a proxy and its native class: the types, the expected
// names and lines, the accessor and the tally. A new variant has to supply the same members.
struct OnRootObject {
  using Proxy = WatchedProxy;
  using Native = Watched;
  static constexpr const char* kProxyName = "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedProxy";
  static constexpr const char* kConstructor = "WatchedProxy";
  static const uint32_t& ctorLine() { return UnitLines::watchedCtor; }
  static const uint32_t& borrowingCtorLine() { return UnitLines::watchedBorrowingCtor; }
  static Native* access(Proxy& p) { return p.getNativeObjectAsWatched(); }
  static Tally& tally() { return Watched::tally; }
};
// The same vocabulary for the proxy built on APIObjectProxy, whose disposal has a further base
// step that the leader tests below examine.
struct OnApiObject {
  using Proxy = WatchedLeaderProxy;
  using Native = WatchedLeader;
  static constexpr const char* kProxyName = "Quandrel::Zarpo::Proxy::DB::LifetimeTest::WatchedLeaderProxy";
  static constexpr const char* kConstructor = "WatchedLeaderProxy";
  static const uint32_t& ctorLine() { return UnitLines::leaderCtor; }
  static const uint32_t& borrowingCtorLine() { return UnitLines::leaderBorrowingCtor; }
  static Native* access(Proxy& p) { return p.getNativeObjectAsWatchedLeader(); }
  static Tally& tally() { return WatchedLeader::tally; }
};

template <class V>
class WeakOrOwnedTest : public WithApplication {
 protected:
  using Proxy = typename V::Proxy;
  using Native = typename V::Native;

  // The tally belongs to the native class and outlives each test, so it is reset through the
  // variant; the journal is emptied by taking it.
  void SetUp() override {
    WithApplication::SetUp();
    V::tally().reset();
    Journal::take();
  }
  static int deleted() { return V::tally().destroyed; }

  // The two possible messages tell a disposed proxy from one whose watched object has died, so
  // callers pass the one they expect.
  static void expectAccessFails(Proxy& proxy, const std::string& message) {
    try {
      V::access(proxy);
      ADD_FAILURE() << "no object should be reachable";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_Message()), message);
      // The failure names the weak pointer's unit and not the accessor's line, unlike an owned
      // value proxy, whose failure carries the line in TestProxies.cpp.
      EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), kWeakPointerUnit);
    }
  }
};
using Variants = ::testing::Types<OnRootObject, OnApiObject>;
// Runs each typed test once on the root object and once on the API object.
TYPED_TEST_SUITE(WeakOrOwnedTest, Variants);

TYPED_TEST(WeakOrOwnedTest, AnOwnerIsValidThoughItsWeakPointerHoldsANullLink) {
  using Proxy = typename TypeParam::Proxy;
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  auto* native = new typename TypeParam::Native;
  {
    auto proxy = clr::gcnew<Proxy>(native, true);
    // Validity cannot rest on the weak pointer alone, since an owner's link is null from the
    // start; the owned object has to count as well.
    EXPECT_TRUE(Proxy::get_IsValidObject(proxy));
    EXPECT_EQ(TypeParam::access(*proxy), native);

    proxy->Dispose();
    EXPECT_EQ(this->deleted(), 1);
    EXPECT_EQ(TypeParam::tally().onFinalizerThread, 0);
    EXPECT_FALSE(Proxy::get_IsValidObject(proxy));
    // After Dispose the weak pointer itself is disposed, so the managed side is reported and not a
    // missing native object.
    this->expectAccessFails(*proxy, kManagedObjectFailure);
    proxy->Dispose();
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(this->deleted(), 1);
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore)
      << "the proxy and its weak pointer were both disposed";
}

TYPED_TEST(WeakOrOwnedTest, ABorrowerFollowsTheWatchedObjectAndStillDisposesCleanly) {
  using Proxy = typename TypeParam::Proxy;
  // Leaving out the flag must mean the same as passing false, so both constructors go through
  // identical checks.
  for (bool oneArgument : {false, true}) {
    SCOPED_TRACE(oneArgument ? "(object)" : "(object, false)");
    // Each pass deletes one object, so the tally restarts to let both passes expect 1.
    TypeParam::tally().reset();
    auto* native = new typename TypeParam::Native;
    auto proxy = oneArgument ? clr::gcnew<Proxy>(native) : clr::gcnew<Proxy>(native, false);
    EXPECT_TRUE(Proxy::get_IsValidObject(proxy));
    EXPECT_EQ(TypeParam::access(*proxy), native);

    delete native;
    EXPECT_FALSE(Proxy::get_IsValidObject(proxy));
    // Here the weak pointer still exists but its target is gone, hence the native failure. Once
    // the proxy is disposed, the same access reports the managed one.
    this->expectAccessFails(*proxy, kNativeObjectFailure);

    proxy->Dispose();
    // The 1 comes from the test's own delete above; a deletion by the proxy would make it 2.
    EXPECT_EQ(this->deleted(), 1) << "a watched object is never deleted by its proxy";
    EXPECT_FALSE(Proxy::get_IsValidObject(proxy));
    this->expectAccessFails(*proxy, kManagedObjectFailure);
  }
}

TYPED_TEST(WeakOrOwnedTest, ConstructionOverNullFailsNamingTheObjectAndLeavesNoWeakPointer) {
  using Proxy = typename TypeParam::Proxy;
  using Native = typename TypeParam::Native;
  // Holds the expected line by value, since the cases are built inside the running test.
  struct Case {
    const char* name;
    std::function<void()> construct;
    uint32_t line;
  };
  const Case cases[] = {
      {"(object, true)", [] { clr::gcnew<Proxy>(static_cast<Native*>(nullptr), true); },
       TypeParam::ctorLine()},
      {"(object, false)", [] { clr::gcnew<Proxy>(static_cast<Native*>(nullptr), false); },
       TypeParam::ctorLine()},
      {"(object)", [] { clr::gcnew<Proxy>(static_cast<Native*>(nullptr)); }, TypeParam::borrowingCtorLine()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken again for each case, so a weak pointer left by one constructor is blamed on that case.
    const uint64_t finalizedBefore = clr::GC::FinalizedCount();
    try {
      c.construct();
      ADD_FAILURE() << "a proxy was made over null";
    } catch (const ArgumentNullExceptionProxy& e) {
      EXPECT_EQ(utf8(e.get_ArgName()), "object");
      // The expected function is the proxy's full name followed by its constructor, as in
      // WatchedProxy::WatchedProxy.
      expectIdentity(e, kTestUnit, c.line,
                     std::string(TypeParam::kProxyName) + "::" + TypeParam::kConstructor);
    }
    // Undisposed, the weak pointer made first would reach the finalizer.
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore);
  }
}

TYPED_TEST(WeakOrOwnedTest, IsValidObjectThroughANullHandleIsANullReference) {
  using Proxy = typename TypeParam::Proxy;
  EXPECT_THROW(Proxy::get_IsValidObject(nullptr), clr::NullReferenceException);
}

// The owner is finalized once; its weak pointer, which holds no link, needs no finalizer.
TYPED_TEST(WeakOrOwnedTest, ADroppedOwnerEntersTheHospiceAndItsWeakPointerIsNotFinalized) {
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  clr::gcnew<typename TypeParam::Proxy>(new typename TypeParam::Native, true);
  clr::GC::WaitForPendingFinalizers();
  // Exactly one more: the proxy. A finalizer run for its weak pointer as well would make it two.
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore + 1);
  EXPECT_EQ(this->deleted(), 0);
  EXPECT_EQ(this->hospice().getLiveEntryCount(), 1);
  this->hospice().destroyDiscardedObjects();
  EXPECT_EQ(this->deleted(), 1);
  // The object was handed over by the finalizer but deleted by the drain on this thread, so the
  // finalizer's tally stays at 0.
  EXPECT_EQ(TypeParam::tally().onFinalizerThread, 0);
}

TYPED_TEST(WeakOrOwnedTest, ADroppedBorrowerReleasesNothingButItsLink) {
  auto* native = new typename TypeParam::Native;
  clr::gcnew<typename TypeParam::Proxy>(native, false);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(this->deleted(), 0);
  EXPECT_EQ(this->hospice().getCount(), 0);
  // The object outlived its proxy and is freed by the test. The count going from 0 to 1 shows that
  // it had been left alone.
  delete native;
  EXPECT_EQ(this->deleted(), 1);
}

using WatchedProxyTest = WeakOrOwnedTest<OnRootObject>;

TEST_F(WatchedProxyTest, ThePublicConstructorOwnsANewObject) {
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  {
    auto proxy = clr::gcnew<WatchedProxy>(int32_t{5});
    EXPECT_TRUE(WatchedProxy::get_IsValidObject(proxy));
    // Read while the proxy still owns the object; Dispose deletes it on the next line.
    EXPECT_EQ(proxy->getNativeObjectAsWatched()->tag, 5);
    proxy->Dispose();
    EXPECT_EQ(deleted(), 1);
    expectAccessFails(*proxy, kManagedObjectFailure);
  }
  // Watched_constructor throws on -5 before allocating, so constructed stays at 1 below, counting
  // only the first object.
  EXPECT_THROW(clr::gcnew<WatchedProxy>(int32_t{-5}), std::invalid_argument);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore)
      << "the failed construction disposed its weak pointer";
  EXPECT_EQ(Watched::tally.constructed, 1);
}

TEST_F(WatchedProxyTest, ADerivedProxyReleasesTheBasesObjectOnceAndDisposesItsWeakPointer) {
  auto* native = new Watched;
  auto proxy = clr::gcnew<SubWatchedProxy>(native, true);
  proxy->Dispose();
  proxy->Dispose();
  EXPECT_EQ(deleted(), 1);
  // The managed failure is what shows that the weak pointer was disposed through the derived class
  // too; the deletion count alone would not.
  expectAccessFails(*proxy, kManagedObjectFailure);
}

using LeaderProxyTest = WeakOrOwnedTest<OnApiObject>;

TEST_F(LeaderProxyTest, DisposingReleasesThenRunsTheBaseThenDisposesTheWeakPointer) {
  auto proxy = clr::gcnew<JournalingLeaderProxy>(new WatchedLeader, true);
  proxy->Dispose();
  // The journal fixes the first two steps. The third shows in the next check: the pointer was
  // still linked during the base step, and access now reports it as disposed.
  EXPECT_EQ(Journal::take(), (Strings{"leader deleted", "base release, weak pointer linked"}));
  expectAccessFails(*proxy, kManagedObjectFailure);
}

TEST_F(LeaderProxyTest, TheWeakPointerIsDisposedEvenWhenTheBaseFails) {
  {
    auto proxy = clr::gcnew<JournalingLeaderProxy>(new WatchedLeader, true);
    // Makes the base step fail once, after the object has been released and before the weak
    // pointer's turn.
    JournalingLeaderProxy::s_throwOnce = true;
    EXPECT_THROW(proxy->Dispose(), std::runtime_error);
    EXPECT_EQ(Journal::take(), (Strings{"leader deleted", "base release, weak pointer linked"}));
    // This failure is the proof of disposal: had the exception skipped the last step, the weak
    // pointer would still be there and another message would appear.
    expectAccessFails(*proxy, kManagedObjectFailure);
  }
  // Finalization was not suppressed: the finalizer runs the base again and releases nothing.
  clr::GC::WaitForPendingFinalizers();
  // The pointer is gone because the failed Dispose had disposed it. The flag was used up there, so
  // this pass does not throw on the finalizer thread.
  EXPECT_EQ(Journal::take(), (Strings{"base release, weak pointer gone"}));
  EXPECT_EQ(deleted(), 1);
}

TEST_F(LeaderProxyTest, FinalizationReleasesThenRunsTheBaseAndLeavesTheWeakPointerAlone) {
  clr::gcnew<JournalingLeaderProxy>(new WatchedLeader, true);
  clr::GC::WaitForPendingFinalizers();
  // The release ran first but only handed the object over, so no deletion is noted. The pointer is
  // still linked, as finalization does not dispose it.
  EXPECT_EQ(Journal::take(), (Strings{"base release, weak pointer linked"}));
  EXPECT_EQ(hospice().getLiveEntryCount(), 1);
  hospice().destroyDiscardedObjects();
  // The deletion is noted only now, by the drain on this thread, after the proxy's whole release
  // has finished.
  EXPECT_EQ(Journal::take(), (Strings{"leader deleted"}));
}

}  // namespace
