#pragma once
// Conversions between the runtime's UTF-16 strings, UTF-8 and the platform's UTF-32 wchar_t.
// None of them fails: ill-formed input is replaced or carried through, as each says.

#include <string>
#include <string_view>

namespace clr::utf {

// Each maximal subpart of an ill-formed sequence becomes one U+FFFD, as Unicode recommends.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate has no UTF-8 form and becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// A surrogate pair becomes one wchar_t; a lone surrogate keeps its code unit value, so that
// WideToUtf16(Utf16ToWide(s)) == s for every s.
std::wstring Utf16ToWide(std::u16string_view utf16);
// Code points above U+FFFF become surrogate pairs; values that are no code point (negative or
// above U+10FFFF) become U+FFFD; surrogate values pass through as single code units.
std::u16string WideToUtf16(std::wstring_view wide);

}  // namespace clr::utf
