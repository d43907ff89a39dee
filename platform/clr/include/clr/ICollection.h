#pragma once
// ICollection<E>, IList<E>, ISet<E>, and the runtime's default equality for their elements.

#include <clr/IEnumerable.h>
#include <clr/String.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace clr {

namespace detail {

// EqualityComparer<T>.Default: Equals/GetHashCode of managed objects (null equals only null),
// value comparison for strings, == and std::hash for values.
template <class T>
struct DefaultEquality {
  static bool Equals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));  // the runtime's Equals: NaN equals NaN
    } else {
      return a == b;
    }
  }
  static std::size_t Hash(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(v)) return 0x7ff8;  // every NaN alike
      return v == 0 ? 0 : std::hash<T>()(v);
    } else {
      return std::hash<T>()(v);
    }
  }
};

template <class T>
struct DefaultEquality<Ref<T>> {
  static bool Equals(const Ref<T>& a, const Ref<T>& b) {
    if (!a) return !b;
    if (!b) return false;
    // Lends b to Equals without touching its count; the lender outlives the call.
    struct Lent {
      Ref<Object> ref;
      ~Lent() { (void)ref.detach(); }
    } lent{Ref<Object>(static_cast<Object*>(b.get()), adopt)};
    return static_cast<const Object*>(a.get())->Equals(lent.ref);
  }
  static std::size_t Hash(const Ref<T>& v) {
    return v ? static_cast<uint32_t>(static_cast<const Object*>(v.get())->GetHashCode()) : 0;
  }
};

template <>
struct DefaultEquality<Ref<String>> {
  static bool Equals(const Ref<String>& a, const Ref<String>& b) noexcept { return String::Equals(a, b); }
  static std::size_t Hash(const Ref<String>& v) { return v ? static_cast<uint32_t>(v->GetHashCode()) : 0; }
};

template <class T>
struct DefaultHasher {
  std::size_t operator()(const T& v) const { return DefaultEquality<T>::Hash(v); }
};
template <class T>
struct DefaultEqualTo {
  bool operator()(const T& a, const T& b) const { return DefaultEquality<T>::Equals(a, b); }
};

[[noreturn]] void throwArgumentOutOfRange(const char* paramName, const char* message);
[[noreturn]] void throwIndexOutOfRange();
[[noreturn]] void throwCollectionModified();

}  // namespace detail

template <class E>
class ICollection : public virtual IEnumerable<E> {
 public:
  using element_type = element_t<E>;
  virtual int32_t get_Count() const = 0;
  virtual bool get_IsReadOnly() const = 0;
  virtual void Add(const element_type& item) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const element_type& item) const = 0;
  // False when no element equals item.
  virtual bool Remove(const element_type& item) = 0;
};

// Indices outside the list throw ArgumentOutOfRangeException ("index").
template <class E>
class IList : public virtual ICollection<E> {
 public:
  using element_type = element_t<E>;
  virtual element_type get_Item(int32_t index) const = 0;
  virtual void set_Item(int32_t index, const element_type& value) = 0;
  // -1 when no element equals item.
  virtual int32_t IndexOf(const element_type& item) const = 0;
  // 0 <= index <= Count.
  virtual void Insert(int32_t index, const element_type& item) = 0;
  virtual void RemoveAt(int32_t index) = 0;
};

// A collection without duplicates: Add of an element equal to one it holds changes nothing.
template <class E>
class ISet : public virtual ICollection<E> {};

}  // namespace clr
