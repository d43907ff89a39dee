#pragma once
// OwnerArrRef<T>: an OwnerArr<T> whose slots only borrow, for lending proxies' objects to a native
// function that takes an owning array. Only the conversion layer can fill it.

#include <cstdint>
#include <utility>

#include <basekit/ArrImpl.h>
#include <basekit/Ownership.h>

#include <Owner.h>
#include <OwnerArr.h>

class InternalAPITypeConverter;

template <class T>
class OwnerArrRef : private OwnerArr<T> {
 public:
  OwnerArrRef() noexcept = default;
  OwnerArrRef(const OwnerArrRef&) = delete;
  OwnerArrRef& operator=(const OwnerArrRef&) = delete;

  // Every slot lets go before the owning array's own destruction can delete anything.
  ~OwnerArrRef() {
    const int32_t n = this->size();
    for (int32_t i = 0; i < n; ++i) (void)(*this)[i].relinquish();
    this->clear();
  }

  void reserve(FriendOf<InternalAPITypeConverter>, int32_t n) { OwnerArr<T>::reserve(n, ArrImpl::kExact); }

  void acquireOneRef(FriendOf<InternalAPITypeConverter>, T* p) {
    Owner<T> borrowed(p);
    try {
      this->appendOne(std::move(borrowed), ArrImpl::kExact);
    } catch (...) {
      // A failed append must not delete what was only lent.
      (void)borrowed.relinquish();
      throw;
    }
  }

  const OwnerArr<T>& getRef() const noexcept {
    static_assert(sizeof(OwnerArrRef) == sizeof(OwnerArr<T>));
    return *this;
  }
};
