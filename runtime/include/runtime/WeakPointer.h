#pragma once
// Native weak references: a WeakPointer<T> is one ProxyLink to the ReferenceableClass part of a
// T and reads null once that object has been destroyed. It never keeps the object alive.
//
// The link always targets the ReferenceableClass part, never the object's start: where that part
// is not T's first base (class X : public AObject, public ReferenceableClass) the conversion in
// each direction moves the pointer, and ptr() gives back exactly the T* the link was made from.

#include <basekit/Referenceable.h>

#include <type_traits>

template <class T>
class WeakPointer {
  static_assert(std::is_base_of_v<ReferenceableClass, T>, "only referenceable objects can be watched");

 public:
  // p may be null: the link then reads null from the start.
  explicit WeakPointer(T* p) : m_link(referenceablePart(p)) {}
  // An independent link to the object the source watches, or a null link once it is gone.
  WeakPointer(const WeakPointer& other)
      : m_link(other.isValid() ? referenceablePart(other.ptr()) : nullptr) {}
  WeakPointer& operator=(const WeakPointer&) = delete;
  // Releases the link only; the object is not touched.
  ~WeakPointer() = default;

  // The object while it lives, else null. A static_cast keeps null as null, without adjustment.
  T* ptr() const noexcept { return static_cast<T*>(m_link.ptr()); }
  bool isValid() const noexcept { return ptr() != nullptr; }
  explicit operator bool() const noexcept { return isValid(); }

 private:
  static ReferenceableClass* referenceablePart(T* p) noexcept {
    if (!p) return nullptr;
    return static_cast<ReferenceableClass*>(p)->asReferenceableClass();
  }

  ProxyLink m_link;
};

// A WeakPointer that can be copied and moved; either way the new one makes a link of its own,
// so a moved-from wrapper still watches its object.
template <class T>
class WeakPointerWrapper : public WeakPointer<T> {
 public:
  explicit WeakPointerWrapper(T* p) : WeakPointer<T>(p) {}
  WeakPointerWrapper(const WeakPointerWrapper& other) : WeakPointer<T>(other) {}
  WeakPointerWrapper(WeakPointerWrapper&& other)
      : WeakPointer<T>(static_cast<const WeakPointer<T>&>(other)) {}
  WeakPointerWrapper& operator=(const WeakPointerWrapper&) = delete;
};
