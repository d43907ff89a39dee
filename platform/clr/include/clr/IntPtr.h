/*
 * Holds one pointer-sized value, built from a pointer or an integer and readable as either; a
 * default instance is null and equals Zero.
 */
#pragma once
// System.IntPtr: a pointer-sized value that managed code carries without dereferencing.

#include <cstdint>

namespace clr {

struct IntPtr {
  static const IntPtr Zero;

  constexpr IntPtr() noexcept = default;
  explicit IntPtr(void* value) noexcept : m_value(value) {}
  // Widening keeps the sign: -1 becomes the 64-bit -1, not 0xFFFFFFFF.
  explicit IntPtr(int32_t value) noexcept : IntPtr(static_cast<int64_t>(value)) {}
  explicit IntPtr(int64_t value) noexcept : m_value(reinterpret_cast<void*>(static_cast<intptr_t>(value))) {}

  void* ToPointer() const noexcept { return m_value; }
  int64_t ToInt64() const noexcept { return static_cast<int64_t>(reinterpret_cast<intptr_t>(m_value)); }

  friend bool operator==(const IntPtr&, const IntPtr&) noexcept = default;

 private:
  void* m_value = nullptr;
};

inline constexpr IntPtr IntPtr::Zero{};

}  // namespace clr
