#pragma once
// A built-in parameter's value on an element: an integer or a double, read as either.

#include <cstdint>

class ElementParameter {
 public:
  enum class StorageType : uint8_t { Integer, Double };

  static ElementParameter ofInteger(int32_t value) noexcept {
    return ElementParameter(StorageType::Integer, value, 0.0);
  }
  static ElementParameter ofDouble(double value) noexcept {
    return ElementParameter(StorageType::Double, 0, value);
  }

  StorageType getStorageType() const noexcept { return m_storage; }
  // An integer parameter as it is; a double one truncated toward zero.
  int32_t asInteger() const noexcept {
    return m_storage == StorageType::Integer ? m_integer : static_cast<int32_t>(m_double);
  }
  double asDouble() const noexcept { return m_storage == StorageType::Double ? m_double : m_integer; }

 private:
  ElementParameter(StorageType storage, int32_t integer, double value) noexcept
      : m_storage(storage), m_integer(integer), m_double(value) {}

  StorageType m_storage;
  int32_t m_integer;
  double m_double;
};
