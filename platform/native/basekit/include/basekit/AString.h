#pragma once
// The base library's wide-character string: one CStringW (one pointer), memory from the class
// library's string manager. wchar_t is UTF-32 here; narrow text is read as UTF-8.

#include <cstdarg>
#include <cstdint>
#include <mfc/AfxStr.h>

class AString {
 public:
  AString() noexcept : m_str(AfxGetStringManager()) {}
  // Narrow text (UTF-8; callers pass ASCII); null gives the empty string.
  AString(const char* text);
  // Up to the first NUL; null gives the empty string.
  AString(const wchar_t* text);
  // Exactly `length` characters, embedded NULs kept.
  AString(const wchar_t* text, int32_t length);
  AString(const AString& other) noexcept = default;
  AString(AString&& other) noexcept = default;
  ~AString() = default;

  AString& operator=(const AString& other) noexcept = default;
  AString& operator=(AString&& other) noexcept = default;
  // The class library's NUL-terminated wide assignment.
  AString& operator=(const wchar_t* text) {
    m_str = text;
    return *this;
  }

  // NUL-terminated, never null.
  const wchar_t* astr() const noexcept { return m_str.GetString(); }
  int32_t length() const noexcept { return m_str.GetLength(); }
  bool empty() const noexcept { return m_str.IsEmpty(); }

  friend bool operator==(const AString& a, const AString& b) noexcept;

  // printf-style formatting into *this with the wide conventions of the application's
  // compiler: %s and %ls take const wchar_t*, %S and %hs take const char* (UTF-8), %c a
  // wchar_t, %C a char; flags - + space # 0, width and precision (also *), length modifiers
  // hh h l ll L z j t I64 I32; conversions d i u o x X c C s S p e E f F g G a A %.
  // A malformed conversion is copied as text. A conversion the C library refuses (a precision
  // or width past what it can write) is reported as a failed assertion and left out; the text
  // before and after it is kept.
  void format_impl(const wchar_t* format, ...);
  void vformat_impl(const wchar_t* format, va_list args);

  // The narrow-format overload: the format is widened first, and its %s conversions receive
  // the wide strings that follow.
  template <class... Args>
  void format(const char* format, Args... args) {
    AString wideFormat(format);
    format_impl(wideFormat.astr(), args...);
  }

 private:
  CStringW m_str;
};
static_assert(sizeof(AString) == sizeof(void*));
