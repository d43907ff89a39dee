#pragma once
// OwnerRef<T>: an Owner<T> that only borrows, so that a proxy's object can be lent to a native
// function taking an owner without giving the ownership away.

#include <basekit/Ownership.h>

#include <Owner.h>

class InternalAPITypeConverter;

template <class T>
class OwnerRef : private Owner<T> {
 public:
  OwnerRef() noexcept = default;
  OwnerRef(const OwnerRef&) = delete;
  OwnerRef& operator=(const OwnerRef&) = delete;

  ~OwnerRef() { (void)this->relinquish(); }

  // The previous borrowed pointer is dropped, never deleted.
  void acquireRef(FriendOf<InternalAPITypeConverter>, T* p) {
    (void)this->relinquish();
    this->acquire(p);
  }

  // Only a constant owner is lent: the callee cannot take the object out of it.
  const Owner<T>& getRef() const noexcept {
    static_assert(sizeof(OwnerRef) == sizeof(Owner<T>));
    return *this;
  }
};
