#pragma once
// IEnumerable<E> and IEnumerator<E>, and range-for over any enumerable:
//   for (const auto& item : list) ...   // list: Ref<IList<E>>, Ref<List<E>>, const IEnumerable<E>&
// The loop disposes the enumerator when it ends, also when the body or MoveNext throws.

#include <clr/IDisposable.h>

#include <exception>
#include <type_traits>
#include <utility>

namespace clr {

// The stored form of a collection's element: a handle for managed classes, the value otherwise
// (IList<ElementIdProxy> holds Ref<ElementIdProxy>, IList<double> holds double).
// E must be complete where a collection of it is instantiated.
template <class E>
using element_t = std::conditional_t<std::is_base_of_v<Object, E>, Ref<E>, E>;

namespace detail {
[[noreturn]] void throwNotSupported();
}  // namespace detail

template <class E>
class IEnumerator : public virtual IDisposable {
 public:
  using element_type = element_t<E>;
  virtual bool MoveNext() = 0;
  // The element MoveNext last reached; the reference holds until the next MoveNext or Reset.
  virtual const element_type& get_Current() const = 0;
  virtual void Reset() { detail::throwNotSupported(); }
};

template <class E>
class IEnumerable : public virtual Object {
 public:
  using element_type = element_t<E>;
  virtual Ref<IEnumerator<E>> GetEnumerator() const = 0;
};

struct EnumerationEnd {};

// The begin iterator of a range-for: owns the enumerator and disposes it when destroyed.
template <class E>
class EnumerationIterator {
 public:
  explicit EnumerationIterator(Ref<IEnumerator<E>> enumerator)
      : m_enumerator(std::move(enumerator)), m_uncaught(std::uncaught_exceptions()) {
    try {
      m_more = m_enumerator->MoveNext();
    } catch (...) {
      if (m_enumerator) Ref<IEnumerator<E>>(std::move(m_enumerator))->Dispose();
      throw;
    }
  }
  EnumerationIterator(EnumerationIterator&& o) noexcept
      : m_enumerator(std::move(o.m_enumerator)), m_uncaught(o.m_uncaught), m_more(o.m_more) {}
  EnumerationIterator& operator=(EnumerationIterator&&) = delete;

  // A failing Dispose propagates, unless the loop is already unwinding from another failure,
  // which then wins.
  ~EnumerationIterator() noexcept(false) {
    if (!m_enumerator) return;
    Ref<IEnumerator<E>> e = std::move(m_enumerator);
    if (std::uncaught_exceptions() <= m_uncaught) {
      e->Dispose();
      return;
    }
    try {
      e->Dispose();
    } catch (...) {
      // A foreign exception (the forced unwind of thread cancellation) has no exception_ptr and
      // must go on; naming abi::__forced_unwind would bind a reference to null.
      if (!std::current_exception()) throw;
    }
  }

  const element_t<E>& operator*() const { return m_enumerator.get()->get_Current(); }
  EnumerationIterator& operator++() {
    m_more = m_enumerator.get()->MoveNext();
    return *this;
  }
  bool operator==(EnumerationEnd) const noexcept { return !m_more; }

 private:
  Ref<IEnumerator<E>> m_enumerator;
  int m_uncaught;
  bool m_more = false;
};

namespace detail {
template <class E>
std::type_identity<E> enumerableElementOf(const IEnumerable<E>*);
template <class T>
using enumerable_element_t = typename decltype(enumerableElementOf(static_cast<const T*>(nullptr)))::type;
}  // namespace detail

template <class E>
EnumerationIterator<E> begin(const IEnumerable<E>& c) {
  return EnumerationIterator<E>(c.GetEnumerator());
}
template <class E>
EnumerationEnd end(const IEnumerable<E>&) noexcept {
  return {};
}

// Over a handle; a null handle throws NullReferenceException, as foreach over null does.
template <class T>
requires requires {
  typename detail::enumerable_element_t<T>;
}
EnumerationIterator<detail::enumerable_element_t<T>> begin(const Ref<T>& c) {
  const IEnumerable<detail::enumerable_element_t<T>>& e = *c;
  return EnumerationIterator<detail::enumerable_element_t<T>>(e.GetEnumerator());
}
template <class T>
requires requires {
  typename detail::enumerable_element_t<T>;
}
EnumerationEnd end(const Ref<T>&) noexcept {
  return {};
}

}  // namespace clr
