#pragma once
// Element adapters between the object form (`_api_object`, a value by reference) and the pointer
// form (`_api_pointer`) of a native element. They only pass their argument through, in the form
// the other side takes; there is no logic in them.

// The two forms.
struct _api_object {};
struct _api_pointer {};

template <class To, class From>
struct _api_proxyfunctor;

// An object as the object itself.
template <>
struct _api_proxyfunctor<_api_object, _api_object> {
  template <class T>
  static T& convert(T& object) noexcept {
    return object;
  }
};

// A pointer as the pointer itself.
template <>
struct _api_proxyfunctor<_api_pointer, _api_pointer> {
  template <class T>
  static T* convert(T* pointer) noexcept {
    return pointer;
  }
};

// A pointer as the object it points to, which must exist.
template <>
struct _api_proxyfunctor<_api_object, _api_pointer> {
  template <class T>
  static T& convert(T* pointer) noexcept {
    return *pointer;
  }
};
