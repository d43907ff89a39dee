#pragma once
// System.String: an immutable managed sequence of UTF-16 code units. Null (an empty Ref) and
// empty are different; embedded NUL characters are kept.

#include <clr/Object.h>

#include <iosfwd>
#include <string>
#include <string_view>

namespace clr {

class String final : public Object {
 public:
  static Ref<String> New(std::u16string_view units);
  static Ref<String> FromUtf8(std::string_view utf8);
  // wchar_t is UTF-32 here: code points above U+FFFF become surrogate pairs.
  static Ref<String> FromWide(std::wstring_view wide);
  static const Ref<String>& Empty();

  int32_t get_Length() const noexcept { return static_cast<int32_t>(m_units.size()); }
  // get_Chars: throws IndexOutOfRangeException-like ArgumentOutOfRangeException for a bad index.
  char16_t get_Chars(int32_t index) const;
  // The units, followed by a terminating NUL that is not part of the string.
  const char16_t* data() const noexcept { return m_units.c_str(); }
  std::u16string_view view() const noexcept { return m_units; }

  // Lossless except for lone surrogates, which become U+FFFD in UTF-8.
  std::string ToUtf8() const;
  // Surrogate pairs become one wchar_t; a lone surrogate is kept as its own code unit value.
  std::wstring ToWide() const;

  bool Equals(const Ref<Object>& other) const override;
  int32_t GetHashCode() const override;

  // The runtime's string equality: value comparison, where two nulls are equal.
  static bool Equals(const Ref<String>& a, const Ref<String>& b) noexcept;
  static bool IsNullOrEmpty(const Ref<String>& s) noexcept { return !s || s->m_units.empty(); }

  explicit String(std::u16string units) : m_units(std::move(units)) {}

 private:
  std::u16string m_units;
};

// As in the runtime, == on strings compares values (and null with null).
inline bool operator==(const Ref<String>& a, const Ref<String>& b) noexcept { return String::Equals(a, b); }

// Shorthand for literals in code and tests: clr::str("Level").
inline Ref<String> str(std::string_view utf8) { return String::FromUtf8(utf8); }

// Prints the UTF-8 form, or "(null)".
std::ostream& operator<<(std::ostream& os, const Ref<String>& s);

}  // namespace clr
