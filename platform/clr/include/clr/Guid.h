#pragma once
// System.Guid: a 16-byte value. Data1, Data2 and Data3 are numbers; the byte form stores them
// little-endian, while the text form prints them as numbers, most significant digit first.

#include <clr/String.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace clr {

struct Guid {
  static const Guid Empty;

  constexpr Guid() noexcept = default;
  Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) noexcept;
  Guid(uint32_t a, uint16_t b, uint16_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h, uint8_t i,
       uint8_t j, uint8_t k) noexcept;
  // The 16-byte form that ToByteArray() gives.
  explicit Guid(const std::array<uint8_t, 16>& bytes) noexcept;
  // Throws ArgumentNullException for a null pointer and ArgumentException unless length is 16.
  Guid(const uint8_t* bytes, size_t length);

  // A random (version 4) Guid.
  static Guid NewGuid();
  // Accepts the "D" form, hexadecimal digits in either case, surrounding white space allowed.
  static bool TryParse(std::string_view input, Guid& result) noexcept;
  static bool TryParse(const Ref<String>& input, Guid& result) noexcept;

  std::array<uint8_t, 16> ToByteArray() const noexcept;
  // The "D" form, lower case: "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
  Ref<String> ToString() const;
  std::string ToStdString() const;
  int32_t GetHashCode() const noexcept;

  friend bool operator==(const Guid&, const Guid&) noexcept = default;

 private:
  uint32_t m_a = 0;
  uint16_t m_b = 0;
  uint16_t m_c = 0;
  std::array<uint8_t, 8> m_d{};
};

inline constexpr Guid Guid::Empty{};

std::ostream& operator<<(std::ostream& os, const Guid& g);

}  // namespace clr

template <>
struct std::hash<clr::Guid> {
  size_t operator()(const clr::Guid& g) const noexcept;
};
