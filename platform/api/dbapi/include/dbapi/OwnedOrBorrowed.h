#pragma once
// The native object of a standalone base proxy that either owns it or borrows it from its
// creator. Released once: an owned object is deleted, a borrowed one forgotten.

#include <utility>

namespace Quandrel::Zarpo::Proxy::DB {

template <class T>
class OwnedOrBorrowed {
 public:
  OwnedOrBorrowed(T* object, bool owned) noexcept : m_pObject(object), m_owned(owned) {}
  OwnedOrBorrowed(const OwnedOrBorrowed&) = delete;
  OwnedOrBorrowed& operator=(const OwnedOrBorrowed&) = delete;
  // A proxy freed without either release path (its constructor failed) still releases.
  ~OwnedOrBorrowed() { release(); }

  // Null after release().
  T* get() const noexcept { return m_pObject; }
  bool isOwned() const noexcept { return m_owned; }

  void release() noexcept {
    T* object = std::exchange(m_pObject, nullptr);
    if (m_owned) delete object;
  }

 private:
  T* m_pObject;
  bool m_owned;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
