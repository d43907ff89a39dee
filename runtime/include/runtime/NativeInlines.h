#pragma once
// The native libraries' inline helpers that the proxies compile in: the tested down-cast over the
// native run-time class records, and AStrings made from managed data.
//
//   runtimeClass<T>()              T's record, T::s_GetARunTimeClass()
//   downcast<T*>(AObject*)         p as a T* when p is a kind of T, else null; never throws
//   downcast<const T*>(p)          the same for a constant or a non-constant AObject*
//   checked(T* p)                  a member's own object from an accessor that answers null for
//                                  an object of another class: p, or NativeClassMismatch for null
//   toAString(managed string)      the characters up to the first NUL; null gives the empty string
//   formatAString(narrow format, s1, s2, s3, s4)
//                                  the format widened, its %s conversions given the four texts

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <clr/String.h>

#include <concepts>
#include <type_traits>

namespace corebrix {

template <class T>
const ARuntimeClass* runtimeClass() noexcept {
  return T::s_GetARunTimeClass();
}

namespace native_detail {
template <class To>
concept NativeObjectPointer =
    std::is_pointer_v<To> && std::derived_from<std::remove_cv_t<std::remove_pointer_t<To>>, AObject>;

// A constant target accepts any object; a non-constant one only a non-constant object.
template <class To>
using DowncastSource =
    std::conditional_t<std::is_const_v<std::remove_pointer_t<To>>, const AObject*, AObject*>;
}  // namespace native_detail

// The source is not deduced, so any pointer that converts to the source (a derived class's, or a
// non-constant one for a constant target) is accepted.
template <native_detail::NativeObjectPointer To>
To downcast(native_detail::DowncastSource<To> p) noexcept {
  using T = std::remove_cv_t<std::remove_pointer_t<To>>;
  // A null object is never asked: a member call through null would be undefined.
  if (!p || !p->isKindOf(runtimeClass<T>())) return nullptr;
  return static_cast<To>(p);
}

// A proxy whose object is not of its native class (it was made over another one). Deliberately
// neither a managed nor an application exception: inside a member's frame it becomes the
// internal error carrying that member's identity, and the native member is never called.
struct NativeClassMismatch {
  const char* expected;  // the persistent name of the class asked for
};

namespace native_detail {
[[noreturn, gnu::cold]] void raiseClassMismatch(const ARuntimeClass* expected);
}  // namespace native_detail

// Around the accessor through which a member reaches its object. The accessor has already failed
// for a dead or missing object, so null means an object of another class: the member fails here,
// never calling the native member through null. Inlined with the accessor's cast, the test is the
// cast's own failing branch.
template <class T>
T* checked(T* p) {
  if (!p) [[unlikely]]
    native_detail::raiseClassMismatch(runtimeClass<std::remove_const_t<T>>());
  return p;
}

AString toAString(const clr::Ref<clr::String>& s);

// Builds the add-in journal line "Exception caught from managed method %s::%s <%s> <%s>".
AString formatAString(const char* narrowFormat, const wchar_t* s1, const wchar_t* s2, const wchar_t* s3,
                      const wchar_t* s4);

}  // namespace corebrix
