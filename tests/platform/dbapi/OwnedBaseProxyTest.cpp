// The base proxies that hold their native object themselves, owning or borrowing it: each owned
// object is deleted exactly once, whichever of disposal and finalization comes first.

#include <dbapi/EditScopeProxy.h>
#include <dbapi/ElementSlowFilterProxy.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>

#include <clr/GC.h>
#include <corebrixdb/Bridges.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;

// Counts live instances; a second deletion would drive the count below zero (and AddressSanitizer
// reports it as a double free).
template <class Base>
class Counted : public Base {
 public:
  // The statics below exist once per Base, so the three native classes are counted separately.
  Counted() { s_live++; }
  ~Counted() override {
    s_live--;
    // Holds only the thread of the latest deletion, since each destructor overwrites it.
    s_deletedOnFinalizer = clr::GC::IsFinalizerThread();
  }
  static inline std::atomic<int> s_live{0};
  // Atomic because a destructor may write it on the finalizer thread while the test reads it on
  // its own.
  static inline std::atomic<bool> s_deletedOnFinalizer{false};
};

// A proxy of this system over the base: its own part runs first and may fail; the base's
// Dispose(bool) runs after it regardless.
template <class Base>
class DerivedProxy : public Base {
 public:
  using Base::Base;
  using Base::Dispose;
  static inline std::atomic<int> s_ownParts{0};
  static inline std::atomic<bool> s_throwInOwnPart{false};

 protected:
  void Dispose(bool disposing) override {
    try {
      ReleaseUnmanagedResources(disposing);
    } catch (...) {
      // The base is disposed before the rethrow, so the native object is released even though the
      // caller sees the failure. Exactly one of the two base calls runs on any path.
      Base::Dispose(disposing);
      throw;
    }
    Base::Dispose(disposing);
  }
  virtual void ReleaseUnmanagedResources(bool /*disposing*/) {
    // Counted before the possible throw, so a failing run is included in the total.
    s_ownParts++;
    if (s_throwInOwnPart) throw std::runtime_error("own part failed");
  }
};

// Describes one base proxy to the typed tests: its native class, how to read and adopt an object,
// and the exact message and function name expected after disposal. A new proxy is covered by
// adding such a struct and listing it in Cases.
struct FilterCase {
  using Native = ElementSlowFilter;
  using Proxy = ElementSlowFilterProxy;
  static Native* access(const clr::Ref<Proxy>& p) { return p->getNativeObjectAsElementSlowFilter(); }
  // Uses the one-argument constructor, which must mean owned: the tests pass it objects that
  // nobody else deletes.
  static clr::Ref<Proxy> adopt(Native* n) { return clr::gcnew<Proxy>(n); }
  static constexpr const char* kMessage = "Cannot access disposed object of type ElementSlowFilter.";
  static constexpr const char* kFunction =
      "Quandrel::Zarpo::Proxy::DB::ElementSlowFilterProxy::getNativeObjectAsElementSlowFilter";
};

struct EditScopeCase {
  using Native = EditScope;
  using Proxy = EditScopeProxy;
  static Native* access(const clr::Ref<Proxy>& p) { return p->getNativeObjectAsEditScope(); }
  static clr::Ref<Proxy> adopt(Native* n) { return clr::gcnew<Proxy>(n); }
  static constexpr const char* kMessage = "Cannot access disposed object of type EditScope.";
  static constexpr const char* kFunction =
      "Quandrel::Zarpo::Proxy::DB::EditScopeProxy::getNativeObjectAsEditScope";
};

struct EventArgsCase {
  using Native = SingleEventArgs;
  using Proxy = UI::Events::ZarpoAPISingleEventArgsProxy;
  static Native* access(const clr::Ref<Proxy>& p) { return p->getNativeObjectAsSingleEventArgs(); }
  // No one-argument constructor: owned is said explicitly.
  static clr::Ref<Proxy> adopt(Native* n) { return clr::gcnew<Proxy>(n, true); }
  static constexpr const char* kMessage = "Cannot access disposed object of type SingleEventArgs.";
  static constexpr const char* kFunction =
      "Quandrel::Zarpo::Proxy::UI::Events::ZarpoAPISingleEventArgsProxy::getNativeObjectAsSingleEventArgs";
};

template <class Case>
class OwnedBaseProxies : public ::testing::Test {
 protected:
  using Native = typename Case::Native;
  using Proxy = typename Case::Proxy;
  using Object = Counted<Native>;

  void SetUp() override {
    // Finalizers left over from an earlier test run first. The count must then start at zero,
    // because the tests compare it with absolute values; if it does not, the fatal assertion skips
    // the test body.
    clr::GC::WaitForPendingFinalizers();
    ASSERT_EQ(Object::s_live, 0);
  }
  // Runs after the test body's locals are gone, so an object still counted here was leaked.
  void TearDown() override {
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(Object::s_live, 0);
  }

  // Requires the access to fail with the case's own message and function name, so an error raised
  // elsewhere does not pass. The line number need only be positive, since it moves with edits.
  static void expectDisposed(const clr::Ref<Proxy>& proxy) {
    try {
      Case::access(proxy);
      ADD_FAILURE() << "expected InvalidObjectExceptionProxy";
    } catch (const InvalidObjectExceptionProxy& e) {
      EXPECT_EQ(e.get_Message()->ToUtf8(), Case::kMessage);
      EXPECT_EQ(e.get_FunctionId()->get_Function()->ToUtf8(), Case::kFunction);
      EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
    }
  }
};

using Cases = ::testing::Types<FilterCase, EditScopeCase, EventArgsCase>;
TYPED_TEST_SUITE(OwnedBaseProxies, Cases);

TYPED_TEST(OwnedBaseProxies, DisposeDeletesTheOwnedObjectOnceAndTheFinalizerFindsNothing) {
  using Object = typename TestFixture::Object;
  using Proxy = typename TestFixture::Proxy;
  // Runs once with ownership stated and once through adopt, which must behave alike.
  for (bool oneArgument : {false, true}) {
    auto* native = new Object();
    auto proxy = oneArgument ? TypeParam::adopt(native) : clr::gcnew<Proxy>(native, true);
    EXPECT_EQ(TypeParam::access(proxy), native);
    proxy->Dispose();
    EXPECT_EQ(Object::s_live, 0);
    // Dispose deletes on the calling thread, so the flag written by the destructor must be false.
    EXPECT_FALSE(Object::s_deletedOnFinalizer);
    this->expectDisposed(proxy);
    proxy->Dispose();  // a second disposal finds nothing to delete
    EXPECT_EQ(Object::s_live, 0);
  }
  clr::GC::WaitForPendingFinalizers();
  // A further deletion by the finalizer would leave the count at -1.
  EXPECT_EQ(Object::s_live, 0);
}

TYPED_TEST(OwnedBaseProxies, TheFinalizerAloneDeletesTheOwnedObjectOnTheCollectorsThread) {
  using Object = typename TestFixture::Object;
  using Proxy = typename TestFixture::Proxy;
  // Neither handle is kept, so both proxies lose their last reference at the end of their
  // statement and only finalization can delete the objects.
  clr::gcnew<Proxy>(new Object(), true);
  TypeParam::adopt(new Object());
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Object::s_live, 0);
  EXPECT_TRUE(Object::s_deletedOnFinalizer);
}

TYPED_TEST(OwnedBaseProxies, ABorrowedObjectIsNeverDeletedAndIsUnreachableAfterDisposal) {
  using Object = typename TestFixture::Object;
  using Proxy = typename TestFixture::Proxy;
  // On the stack, so a proxy that deleted it would free memory that never came from new. It also
  // lives until the test ends, which is why the count below is 1 and not 0.
  Object native;
  auto disposed = clr::gcnew<Proxy>(&native, false);
  EXPECT_EQ(TypeParam::access(disposed), &native);
  disposed->Dispose();
  this->expectDisposed(disposed);
  clr::gcnew<Proxy>(&native, false);  // finalized
  disposed = nullptr;
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(Object::s_live, 1);
}

TYPED_TEST(OwnedBaseProxies, AProxyOverNoObjectReportsItAsDisposed) {
  using Proxy = typename TestFixture::Proxy;
  // Owned with a null object: the accessor must report it like a disposed one, and the teardown
  // must find nothing to delete.
  this->expectDisposed(clr::gcnew<Proxy>(nullptr, true));
}

TYPED_TEST(OwnedBaseProxies, ADerivedProxysDisposalReachesTheBaseEvenWhenItsOwnPartFails) {
  using Object = typename TestFixture::Object;
  using Derived = DerivedProxy<typename TestFixture::Proxy>;
  // Static, so it would otherwise carry over from an earlier run.
  Derived::s_ownParts = 0;

  auto disposed = clr::gcnew<Derived>(new Object(), true);
  disposed->Dispose();  // through the overridable slot
  EXPECT_EQ(Derived::s_ownParts, 1);
  EXPECT_EQ(Object::s_live, 0);

  Derived::s_throwInOwnPart = true;
  auto failing = clr::gcnew<Derived>(new Object(), true);
  EXPECT_THROW(failing->Dispose(), std::runtime_error);
  // The exception reached the caller, yet the native object is already gone, thanks to the base
  // call in the catch block.
  EXPECT_EQ(Object::s_live, 0);
  // Cleared before the references are dropped; otherwise the own part would throw again during
  // finalization.
  Derived::s_throwInOwnPart = false;

  // Disposal failed before suppression, so the finalizer still runs the chain and finds nothing.
  failing = nullptr;
  clr::gcnew<Derived>(new Object(), true);
  clr::GC::WaitForPendingFinalizers();
  // One for the clean disposal, two for the failing proxy (its Dispose and its finalizer) and one
  // for the proxy that was never disposed. The first proxy adds no second run.
  EXPECT_EQ(Derived::s_ownParts, 4);
  EXPECT_EQ(Object::s_live, 0);
}

}  // namespace
