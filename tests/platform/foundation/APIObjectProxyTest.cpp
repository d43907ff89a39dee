/*
 * Checks the dispose pattern of the root proxy class through a derived proxy that records each
 * hook in a journal. Explicit disposal must take the true path once and cancel finalization, while
 * an abandoned proxy must take the false path on the finalizer thread. Either way the derived
 * cleanup and the base's cleanup hook each run once. Short checks of default construction and of a
 * stored guid follow.
 */
#include <foundation/APIObjectProxy.h>
#include <foundation/GuidEnumProxy.h>

#include <clr/GC.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy;

// What each hook saw, in order; written on the finalizer thread for the finalization path.
struct Journal {
  std::atomic<int> disposeTrue{0};
  std::atomic<int> disposeFalse{0};
  std::atomic<int> releaseOwned{0};  // ReleaseUnmanagedResources(bool)
  std::atomic<int> releaseBase{0};   // ReleaseUnmanagedResources()
  std::atomic<bool> onFinalizerThread{false};
  std::atomic<bool> nativeClearedAfterBase{false};
};

// Shaped like a leader proxy: it introduces its own ReleaseUnmanagedResources(bool) beside the
// base's hook without arguments, and its Dispose(bool) runs its body and then the base's.
class OwningProxy : public APIObjectProxy {
 public:
  // The journal is held by reference and must outlive finalization, so a test has to wait for the
  // finalizers before its journal leaves scope.
  OwningProxy(void* native, Journal& journal) : APIObjectProxy(native), m_journal(journal) {}

  using APIObjectProxy::Dispose;

 protected:
  void Dispose(bool disposing) override {
    (disposing ? m_journal.disposeTrue : m_journal.disposeFalse)++;
    m_journal.onFinalizerThread = clr::GC::IsFinalizerThread();
    ReleaseUnmanagedResources(disposing);
    // The base's part leads to the override without arguments below, which is how releaseBase gets
    // counted. It must run before the next line reads the pointer.
    APIObjectProxy::Dispose(disposing);
    // True only if the base has dropped its pointer by the time its Dispose(bool) returns.
    m_journal.nativeClearedAfterBase = getNativeObject() == nullptr;
  }
  virtual void ReleaseUnmanagedResources(bool /*disposing*/) { m_journal.releaseOwned++; }
  void ReleaseUnmanagedResources() override {
    m_journal.releaseBase++;
    // Forwards to the base so that counting the call does not replace its work.
    APIObjectProxy::ReleaseUnmanagedResources();
  }

 private:
  Journal& m_journal;
};

// Only its address matters; it stands for a native object that the proxy must hold but not delete.
int g_native = 0;

TEST(APIObjectProxy, DisposeRunsTheTruePathOnceAndSuppressesFinalization) {
  Journal journal;
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  {
    auto proxy = clr::gcnew<OwningProxy>(&g_native, journal);
    EXPECT_EQ(proxy->getNativeObject(), &g_native);
    proxy->Dispose();
    EXPECT_EQ(journal.disposeTrue, 1);
    EXPECT_EQ(journal.releaseOwned, 1);
    EXPECT_EQ(journal.releaseBase, 1);
    EXPECT_TRUE(journal.nativeClearedAfterBase);
    EXPECT_FALSE(journal.onFinalizerThread);
  }
  clr::GC::WaitForPendingFinalizers();
  // After a Dispose, neither the false path nor the global finalizer count may move.
  EXPECT_EQ(journal.disposeFalse, 0);
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore);
}

TEST(APIObjectProxy, AnUndisposedProxyIsFinalizedWithTheFalsePathOnTheFinalizerThread) {
  Journal journal;
  // Dropped at once without Dispose, which leaves the cleanup to the finalizer.
  clr::gcnew<OwningProxy>(&g_native, journal);
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(journal.disposeTrue, 0);
  EXPECT_EQ(journal.disposeFalse, 1);
  EXPECT_EQ(journal.releaseOwned, 1);
  EXPECT_EQ(journal.releaseBase, 1);
  EXPECT_TRUE(journal.onFinalizerThread);
}

TEST(APIObjectProxy, DefaultConstructedHoldsNoNativeObject) {
  auto proxy = clr::gcnew<APIObjectProxy>();
  EXPECT_EQ(proxy->getNativeObject(), nullptr);
  // Disposal must also work with no native object held.
  proxy->Dispose();
  EXPECT_EQ(proxy->getNativeObject(), nullptr);
}

TEST(GuidEnumProxy, KeepsItsGuid) {
  const clr::Guid g = clr::Guid::NewGuid();
  auto id = clr::gcnew<GuidEnumProxy>(g);
  EXPECT_EQ(id->get_Guid(), g);
  EXPECT_EQ(clr::gcnew<GuidEnumProxy>(clr::Guid::Empty)->get_Guid(), clr::Guid());
}

}  // namespace
