#pragma once
// Owner<T>: the sole owner of one heap object, one pointer wide.

#include <cstddef>

#include <basekit/Ownership.h>

template <class T>
class Owner {
 public:
  Owner() noexcept = default;
  explicit Owner(T* p) noexcept : m_p(p) {}
  Owner(Owner&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  ~Owner() {
    static_assert(sizeof(Owner) == sizeof(T*), "Owner must stay one pointer wide");
    if (m_p) {
      destroyHeld(m_p);
      m_p = nullptr;
    }
  }

  T* get() const noexcept { return m_p; }
  T* operator->() const noexcept { return m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return m_p == nullptr; }

  T* relinquish() noexcept {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }

  // Taking over the pointer already held would end in a double delete, so it is refused.
  void acquire(T* p) {
    if (p && p == m_p) throw DualOwnership();
    T* old = m_p;
    m_p = p;
    if (old) destroyHeld(old);
  }

 private:
  // T's own delete: virtual destructor, class-specific or global sized deallocation, as T declares.
  static void destroyHeld(T* p) noexcept {
    static_assert(sizeof(T) > 0, "deleting an incomplete type skips its destructor");
    delete p;
  }

  T* m_p = nullptr;
};
