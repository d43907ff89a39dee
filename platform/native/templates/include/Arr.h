#pragma once
// Arr<T>: the base library's dynamic array, one pointer to the first element. Native code fills
// and reads the same layout, so the storage is made, grown and freed by ArrImpl alone.

#include <cstdint>
#include <type_traits>
#include <utility>

#include <basekit/ArrImpl.h>
#include <basekit/Debug.h>

#include <ArrOper.h>

namespace arr_detail {

template <class T>
concept Copyable = requires {
  &CopyConstructOper<T>::FN;
};

template <class T>
concept Movable = requires {
  &MoveConstructOper<T>::FN;
};

}  // namespace arr_detail

template <class T>
class Arr {
 public:
  Arr() noexcept = default;

  Arr(const Arr& other) requires arr_detail::Copyable<T> {
    ArrImpl::copy(slot(), &CopyConstructOper<T>::FN, &DestructOper<T>::FN, &RelocateOper<T>::FN,
                  other.m_first);
  }

  Arr(Arr&& other) noexcept : m_first(nullptr) { swap(other); }

  Arr& operator=(const Arr&) = delete;

  ~Arr() {
    static_assert(sizeof(Arr) == sizeof(void*), "Arr crosses to native code as a single pointer");
    if (m_first) ArrImpl::destroy(slot(), &DestructOper<T>::FN);
  }

  // Storage that ArrImpl cannot move bitwise breaks its own invariant; it is reported, not refused.
  void swap(Arr& other) noexcept {
    if (!ArrImpl::relocatable(m_first) || !ArrImpl::relocatable(other.m_first))
      dbgCrash("Assertion failed: line %d of %s\n", __LINE__, L"" __FILE__);
    std::swap(m_first, other.m_first);
  }

  int32_t size() const noexcept { return ArrImpl::count(m_first); }

  T* begin() noexcept { return static_cast<T*>(m_first); }
  const T* begin() const noexcept { return static_cast<const T*>(m_first); }
  T* end() noexcept { return static_cast<T*>(ArrImpl::end(m_first)); }
  const T* end() const noexcept { return static_cast<const T*>(ArrImpl::end(m_first)); }

  T& operator[](int32_t i) noexcept { return begin()[i]; }
  const T& operator[](int32_t i) const noexcept { return begin()[i]; }

  void reserve(int32_t n, int32_t growthMode) {
    ArrImpl::reserve(slot(), &RelocateOper<T>::FN, n, static_cast<int32_t>(sizeof(T)), growthMode);
  }

  T& appendOne(const T& value,
               int32_t growthMode) requires(arr_detail::Copyable<T> && !arr_detail::Movable<T>) {
    return insertOne(&CopyConstructOper<T>::FN, const_cast<void*>(static_cast<const void*>(&value)),
                     growthMode);
  }

  T& appendOne(T&& value, int32_t growthMode) requires arr_detail::Movable<T> {
    return insertOne(&MoveConstructOper<T>::FN, &value, growthMode);
  }

  // Appends `count` elements that fill(first, count) constructs in raw storage, in one insertion,
  // so that the count is written once (into reserved room: nothing moves, nothing is allocated).
  // fill either constructs all of them or, when it fails, destroys those it made and throws; the
  // array is then unchanged.
  template <class Fill>
  T* appendFilled(int32_t count, Fill& fill, int32_t growthMode) {
    return static_cast<T*>(ArrImpl::insert(slot(), nullptr, &FillOper<Fill>::FN, &RelocateOper<T>::FN, &fill, -1,
                                           count, static_cast<int32_t>(sizeof(T)), growthMode));
  }

  void clear() { ArrImpl::remove(slot(), &DestructOper<T>::FN, &RelocateOper<T>::FN, -1, size()); }

 private:
  void** slot() noexcept { return &m_first; }

  // The construct operation ArrImpl calls for appendFilled; its source is the fill itself.
  template <class Fill>
  struct FillOper {
    static void FN(void* dst, void* fill, uint64_t count) { (*static_cast<Fill*>(fill))(static_cast<T*>(dst), count); }
  };

  T& insertOne(ArrConstructOper construct, void* src, int32_t growthMode) {
    void* added = ArrImpl::insert(slot(), nullptr, construct, &RelocateOper<T>::FN, src, -1, 1,
                                  static_cast<int32_t>(sizeof(T)), growthMode);
    return *static_cast<T*>(added);
  }

  // Kept untyped so that ArrImpl replaces it through the slot as the object it is.
  void* m_first = nullptr;
};
