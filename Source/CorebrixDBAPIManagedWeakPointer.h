#pragma once
// The managed holder of one native weak link. A standalone proxy that watches a database object
// reaches it only through getValidPtr(), which turns "no link" and "the object is gone" into the
// two failures every such proxy reports.
//
//   unlinked   m_linked false, null link   isValid false   getValidPtr: the managed-object failure
//   watching   link to a live object       isValid true    getValidPtr: the object
//   orphaned   link made over null or      isValid false   getValidPtr: the native-object failure
//              whose object died
//
// The link lives inside this object (no block of its own to reach or free), and an unlinked holder
// keeps a null link, so ptr() reads it without a test of its own. Disposal and finalization both
// end in "unlinked" for good. No lock: the reads end with GC::KeepAlive(this), so the finalizer
// cannot release the link while one of them is reading.

#include <clr/GC.h>
#include <foundation/DisposableObject.h>

#include "runtime/DisposeChain.h"
#include "runtime/WeakPointer.h"

#include <memory>

namespace Quandrel::Zarpo {

// InvalidObjectExceptionProxy "The managed object is not valid." when p is null.
void validateManagedInstance(const void* p);
// InvalidObjectExceptionProxy "The referenced object is not valid, ..." when p is null.
void validateNativeInstance(const void* p);

template <class T>
class CorebrixDBAPIManagedWeakPointer : public Proxy::DisposableObject {
 public:
  // A failure while making the link propagates; no managed object results. Only a link to an
  // object has a native record to release, so only such a weak pointer is registered for
  // finalization; one without (an owning proxy's) is freed at once.
  explicit CorebrixDBAPIManagedWeakPointer(T* p) : m_weakPtr(p), m_linked(true) {
    if (!p) clr::GC::SuppressFinalize(this);
  }
  CorebrixDBAPIManagedWeakPointer() noexcept : m_weakPtr(nullptr), m_linked(false) {
    clr::GC::SuppressFinalize(this);
  }

  // On failure the holder stays unlinked.
  void assign(T* p) {
    deleteWeakPointer();
    std::destroy_at(&m_weakPtr);
    try {
      std::construct_at(&m_weakPtr, p);
    } catch (...) {
      makeNullLink();
      throw;
    }
    m_linked = true;
    if (p) clr::GC::ReRegisterForFinalize(this);
  }

  bool isValid() { return ptr() != nullptr; }

  // The live object; fails when there is no link, or when its object is gone.
  T* getValidPtr() {
    validateManagedInstance(m_linked ? this : nullptr);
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
  // An unlinked holder's link is null, so this reads null for it too.
  T* ptr() {
    T* p = m_weakPtr.ptr();
    clr::GC::KeepAlive(this);
    return p;
  }

  // Unlinked first, and the released link replaced by a null one, so it is never released twice.
  void deleteWeakPointer() noexcept {
    if (!m_linked) return;
    m_linked = false;
    std::destroy_at(&m_weakPtr);
    makeNullLink();
  }

  // A link over null records nothing and cannot fail; noexcept makes that a guarantee.
  void makeNullLink() noexcept { std::construct_at(&m_weakPtr, nullptr); }

  WeakPointer<T> m_weakPtr;
  bool m_linked;
};

}  // namespace Quandrel::Zarpo
