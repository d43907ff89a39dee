#pragma once
// Element operations that ArrImpl calls through plain function pointers, one set per element
// type, chosen by the element's kind. Every element kind is relocated bitwise.

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include <Owner.h>

enum class ArrElementKind { Value, PlainData, Class, Pointer, Owner };

namespace arr_detail {

template <class T>
struct IsOwner : std::false_type {};
template <class U>
struct IsOwner<Owner<U>> : std::true_type {};

template <class T>
constexpr ArrElementKind kindOf() {
  if constexpr (IsOwner<T>::value)
    return ArrElementKind::Owner;
  else if constexpr (std::is_pointer_v<T>)
    return ArrElementKind::Pointer;
  else if constexpr (std::is_trivially_copyable_v<T>)
    return ArrElementKind::Value;
  else if constexpr (std::is_trivially_destructible_v<T>)
    return ArrElementKind::PlainData;
  else
    return ArrElementKind::Class;
}

// memcpy and memmove must not see null pointers, which an empty range may carry.
inline void blockCopy(void* dst, const void* src, uint64_t bytes) {
  if (bytes) std::memcpy(dst, src, bytes);
}
inline void blockMove(void* dst, const void* src, uint64_t bytes) {
  if (bytes) std::memmove(dst, src, bytes);
}

}  // namespace arr_detail

// Specialise for an element type whose kind the type's properties do not tell.
template <class T>
struct ArrElementKindOf : std::integral_constant<ArrElementKind, arr_detail::kindOf<T>()> {};

template <class T>
inline constexpr ArrElementKind arrElementKind = ArrElementKindOf<T>::value;

template <class T, ArrElementKind K = arrElementKind<T>>
struct CopyConstructOper {};

template <class T>
struct CopyConstructOper<T, ArrElementKind::Value> {
  static void FN(void* dst, void* src, uint64_t count) { arr_detail::blockCopy(dst, src, count * sizeof(T)); }
};

template <class T>
struct CopyConstructOper<T, ArrElementKind::PlainData> {
  static void FN(void* dst, void* src, uint64_t count) {
    std::uninitialized_copy_n(static_cast<const T*>(src), count, static_cast<T*>(dst));
  }
};

// A copy constructor that throws midway leaves no constructed element behind.
template <class T>
struct CopyConstructOper<T, ArrElementKind::Class> {
  static void FN(void* dst, void* src, uint64_t count) {
    std::uninitialized_copy_n(static_cast<const T*>(src), count, static_cast<T*>(dst));
  }
};

// Copying an array of pointers copies the pointers only.
template <class T>
struct CopyConstructOper<T, ArrElementKind::Pointer> {
  static void FN(void* dst, void* src, uint64_t count) { arr_detail::blockCopy(dst, src, count * sizeof(T)); }
};

template <class T, ArrElementKind K = arrElementKind<T>>
struct MoveConstructOper {};

template <class T>
struct MoveConstructOper<T, ArrElementKind::Pointer> {
  static void FN(void* dst, void* src, uint64_t count) { arr_detail::blockCopy(dst, src, count * sizeof(T)); }
};

template <class T>
struct MoveConstructOper<T, ArrElementKind::Owner> {
  static void FN(void* dst, void* src, uint64_t count) {
    T* from = static_cast<T*>(src);
    T* to = static_cast<T*>(dst);
    for (uint64_t i = 0; i < count; ++i) ::new (static_cast<void*>(to + i)) T(std::move(from[i]));
  }
};

template <class T, ArrElementKind K = arrElementKind<T>>
struct DestructOper {
  static void FN(uint64_t count, void* first) {}
};

template <class T>
struct DestructOper<T, ArrElementKind::Class> {
  static void FN(uint64_t count, void* first) { std::destroy_n(static_cast<T*>(first), count); }
};

template <class T>
struct DestructOper<T, ArrElementKind::Owner> {
  static void FN(uint64_t count, void* first) { std::destroy_n(static_cast<T*>(first), count); }
};

template <class T>
struct RelocateOper {
  static void FN(void* dst, void* src, uint64_t count, bool flag) {
    arr_detail::blockMove(dst, src, count * sizeof(T));
  }
};
