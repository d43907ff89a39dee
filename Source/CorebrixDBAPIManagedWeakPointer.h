#pragma once
// The managed holder of one native weak link. A standalone proxy that watches a database object
// reaches it only through getValidPtr(), which turns "no link" and "the object is gone" into the
// two failures every such proxy reports.
//
//   unlinked   m_weakPtr null              isValid false   getValidPtr: the managed-object failure
//   watching   link to a live object       isValid true    getValidPtr: the object
//   orphaned   link made over null or      isValid false   getValidPtr: the native-object failure
//              whose object died
//
// Disposal and finalization both end in "unlinked" for good. No lock: the reads end with
// GC::KeepAlive(this), so the finalizer cannot release the link while one of them is reading.

#include <clr/GC.h>
#include <foundation/DisposableObject.h>

#include "runtime/DisposeChain.h"
#include "runtime/WeakPointer.h"

#include <utility>

namespace Quandrel::Zarpo {

// InvalidObjectExceptionProxy "The managed object is not valid." when p is null.
void validateManagedInstance(const void* p);
// InvalidObjectExceptionProxy "The referenced object is not valid, ..." when p is null.
void validateNativeInstance(const void* p);

template <class T>
class CorebrixDBAPIManagedWeakPointer : public Proxy::DisposableObject {
 public:
  // A failure while making the link frees its block; no managed object results. Only a link to
  // an object has a native record to release, so only such a weak pointer is registered for
  // finalization; one without (an owning proxy's) is freed at once, its block with it.
  explicit CorebrixDBAPIManagedWeakPointer(T* p) : m_weakPtr(new WeakPointer<T>(p)) {
    if (!p) clr::GC::SuppressFinalize(this);
  }
  CorebrixDBAPIManagedWeakPointer() noexcept : m_weakPtr(nullptr) { clr::GC::SuppressFinalize(this); }
  // Freed without finalization (none registered, or suppressed after a failed disposal): the
  // block, if any, goes with it.
  ~CorebrixDBAPIManagedWeakPointer() override { deleteWeakPointer(); }

  void assign(T* p) {
    deleteWeakPointer();
    m_weakPtr = new WeakPointer<T>(p);
    if (p) clr::GC::ReRegisterForFinalize(this);
  }

  bool isValid() { return ptr() != nullptr; }

  // The live object; fails when there is no link, or when its object is gone.
  T* getValidPtr() {
    validateManagedInstance(m_weakPtr);
    T* p = ptr();
    validateNativeInstance(p);
    clr::GC::KeepAlive(this);
    return p;
  }

  using DisposableObject::Dispose;

 protected:
  void Dispose(bool disposing) override {
    if (disposing) {
      deleteWeakPointer();
      return;
    }
    corebrix::disposeChain([this] { deleteWeakPointer(); }, [this] { clr::Object::Finalize(); });
  }

 private:
  T* ptr() {
    T* p = m_weakPtr ? m_weakPtr->ptr() : nullptr;
    clr::GC::KeepAlive(this);
    return p;
  }

  // Null first, so the link is never released twice, even when releasing it failed.
  void deleteWeakPointer() { delete std::exchange(m_weakPtr, nullptr); }

  WeakPointer<T>* m_weakPtr;
};

}  // namespace Quandrel::Zarpo
