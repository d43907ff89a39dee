#pragma once
#include <clr/Object.h>

namespace clr {

// The collector's surface. Objects are unreachable when their last Ref goes; those registered
// for finalization are queued to one dedicated finalizer thread, which calls Finalize() once
// and then frees them. Everything else is freed at once on the releasing thread.
class GC {
 public:
  static void SuppressFinalize(const Object* obj) noexcept;
  static void ReRegisterForFinalize(const Object* obj) noexcept;
  // Marks the point up to which a handle must still be held; the compiler may not move a
  // load of obj's state past it.
  static void KeepAlive(const Object* obj) noexcept { asm volatile("" : : "g"(obj) : "memory"); }
  template <class T>
  static void SuppressFinalize(const Ref<T>& obj) noexcept {
    SuppressFinalize(static_cast<const Object*>(obj.get()));
  }
  template <class T>
  static void ReRegisterForFinalize(const Ref<T>& obj) noexcept {
    ReRegisterForFinalize(static_cast<const Object*>(obj.get()));
  }
  // Any object pointer: marking needs no conversion to the (often virtual) Object base.
  template <class T>
  static void KeepAlive(const T* obj) noexcept {
    asm volatile("" : : "g"(obj) : "memory");
  }
  template <class T>
  static void KeepAlive(const Ref<T>& obj) noexcept {
    KeepAlive(obj.get());
  }
  // Blocks until every object queued for finalization before the call has been finalized and
  // freed; objects queued while it waits do not hold it up. Never returns while the finalizer
  // of one of those objects is still running, also when that finalizer ends the process. Once
  // the process is ending and the finalizer thread has stopped between two objects, returns
  // without those left queued. Returns at once on the finalizer thread. Throws what starting
  // the finalizer thread threw (std::system_error, std::bad_alloc) when it is not running and
  // cannot start; what was dropped stays queued, and a later drop or wait starts it. A child of
  // fork() gets a finalizer thread of its own; what its parent had queued is left to the parent.
  static void WaitForPendingFinalizers();
  // True on the finalizer thread (tests and assertions).
  static bool IsFinalizerThread() noexcept;
  // Objects finalized so far, for tests.
  static uint64_t FinalizedCount() noexcept;
};

}  // namespace clr
