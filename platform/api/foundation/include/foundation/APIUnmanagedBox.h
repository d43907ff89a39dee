#pragma once
// A native value that keeps one managed object reachable through a strong handle, so that native
// tables (the type maps) can hold managed objects and order them.

#include <clr/Object.h>

#include <utility>

template <class T, class Comparator>
class APIUnmanagedBox {
 public:
  explicit APIUnmanagedBox(const clr::Ref<T>& object) noexcept : m_handle(object) {}
  // A copy takes a handle of its own to the same object.
  APIUnmanagedBox(const APIUnmanagedBox& other) noexcept : m_handle(other.m_handle) {}
  APIUnmanagedBox& operator=(const APIUnmanagedBox& other) noexcept {
    m_handle = other.m_handle;
    return *this;
  }
  // The destructor frees the box's handle.
  ~APIUnmanagedBox() = default;

  const clr::Ref<T>& get() const noexcept { return m_handle; }

  // The order of the box's own comparator, so that ordered native containers use it.
  friend bool operator<(const APIUnmanagedBox& a, const APIUnmanagedBox& b) { return Comparator()(a, b); }

 private:
  clr::Ref<T> m_handle;
};

namespace APIUnmanagedBoxComparators {

// Orders by the held object's GetHashCode(); objects with equal hash codes are ordered by
// address, so two boxes are equivalent exactly when they hold the same object. A null handle
// comes before every object.
struct ByHashCode {
  bool operator()(const clr::Object* a, const clr::Object* b) const;

  template <class T, class C>
  bool operator()(const APIUnmanagedBox<T, C>& a, const APIUnmanagedBox<T, C>& b) const {
    return (*this)(static_cast<const clr::Object*>(a.get().get()),
                   static_cast<const clr::Object*>(b.get().get()));
  }
};

}  // namespace APIUnmanagedBoxComparators
