// The runtime's UTF codecs on arbitrary bytes, read three ways: as UTF-8, as UTF-16 code units and
// as UTF-32 values. ICU is the reference for every conversion (U+FFFD per maximal subpart of an
// ill-formed UTF-8 sequence, per lone surrogate, per value that is no code point); the lossless
// directions must round-trip; the base library's decoder must read UTF-8 as the runtime does.

#include <clr/Utf.h>
#include <basekit/AString.h>

#include <unicode/ustring.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Check.h"

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

bool isSurrogate(uint32_t u) {
  return u >= 0xD800 && u <= 0xDFFF;
}

struct Icu16 {
  std::u16string text;
  int32_t substitutions = 0;
};

Icu16 icuFromUtf8(std::string_view utf8) {
  Icu16 r;
  // Every byte gives at most one UTF-16 unit.
  r.text.resize(utf8.size());
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(r.text.data()), int32_t(r.text.size()), &length, utf8.data(),
                       int32_t(utf8.size()), kReplacement, &r.substitutions, &status);
  FUZZ_CHECK(U_SUCCESS(status));
  r.text.resize(size_t(length));
  return r;
}

std::string icuToUtf8(std::u16string_view utf16) {
  std::string out(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), int32_t(out.size()), &length, reinterpret_cast<const UChar*>(utf16.data()),
                     int32_t(utf16.size()), kReplacement, nullptr, &status);
  FUZZ_CHECK(U_SUCCESS(status));
  out.resize(size_t(length));
  return out;
}

std::u32string icuToUtf32(std::u16string_view utf16) {
  std::u32string out(utf16.size(), U'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF32WithSub(reinterpret_cast<UChar32*>(out.data()), int32_t(out.size()), &length,
                      reinterpret_cast<const UChar*>(utf16.data()), int32_t(utf16.size()), kReplacement, nullptr,
                      &status);
  FUZZ_CHECK(U_SUCCESS(status));
  out.resize(size_t(length));
  return out;
}

std::u16string icuFromUtf32(std::u32string_view utf32) {
  std::u16string out(utf32.size() * 2, u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF32WithSub(reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &length,
                        reinterpret_cast<const UChar32*>(utf32.data()), int32_t(utf32.size()), kReplacement,
                        nullptr, &status);
  FUZZ_CHECK(U_SUCCESS(status));
  out.resize(size_t(length));
  return out;
}

void checkUtf8(std::string_view utf8) {
  const std::u16string utf16 = clr::utf::Utf8ToUtf16(utf8);
  const Icu16 icu = icuFromUtf8(utf8);
  FUZZ_CHECK(utf16 == icu.text);
  if (icu.substitutions == 0) FUZZ_CHECK(clr::utf::Utf16ToUtf8(utf16) == utf8);

  // AString reads narrow text up to its first NUL.
  const std::string narrow(utf8.substr(0, std::min(utf8.size(), utf8.find('\0'))));
  const Icu16 icuNarrow = icuFromUtf8(narrow);
  const std::wstring expected = clr::utf::Utf16ToWide(icuNarrow.text);
  const AString a(narrow.c_str());
  FUZZ_CHECK(std::wstring_view(a.astr(), size_t(a.length())) == expected);
}

void checkUtf16(std::u16string_view utf16) {
  const std::string utf8 = clr::utf::Utf16ToUtf8(utf16);
  FUZZ_CHECK(utf8 == icuToUtf8(utf16));
  // Lossless but for lone surrogates, which ICU replaces just as the encoder did.
  FUZZ_CHECK(clr::utf::Utf8ToUtf16(utf8) == icuFromUtf8(icuToUtf8(utf16)).text);

  const std::wstring wide = clr::utf::Utf16ToWide(utf16);
  FUZZ_CHECK(clr::utf::WideToUtf16(wide) == utf16);
  // Lone surrogates keep their value where ICU replaces them; everything else agrees.
  const std::u32string icu = icuToUtf32(utf16);
  FUZZ_CHECK(wide.size() == icu.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    const auto w = uint32_t(wide[i]);
    FUZZ_CHECK(w <= 0x10FFFF);
    FUZZ_CHECK((isSurrogate(w) ? uint32_t(kReplacement) : w) == uint32_t(icu[i]));
  }
}

void checkUtf32(std::wstring_view wide) {
  const std::u16string utf16 = clr::utf::WideToUtf16(wide);
  // Surrogate values pass through as single units, where ICU replaces them.
  std::u32string asIcuSees;
  std::wstring cleaned;
  bool pairable = false;
  for (size_t i = 0; i < wide.size(); ++i) {
    const auto w = uint32_t(wide[i]);
    asIcuSees.push_back(char32_t(w));
    cleaned.push_back(isSurrogate(w) ? wchar_t(kReplacement) : wide[i]);
    if (w >= 0xD800 && w <= 0xDBFF && i + 1 < wide.size() && uint32_t(wide[i + 1]) >= 0xDC00 &&
        uint32_t(wide[i + 1]) <= 0xDFFF)
      pairable = true;
  }
  FUZZ_CHECK(clr::utf::WideToUtf16(cleaned) == icuFromUtf32(asIcuSees));
  size_t expectedUnits = 0;
  for (wchar_t w : wide) expectedUnits += uint32_t(w) > 0xFFFF && uint32_t(w) <= 0x10FFFF ? 2 : 1;
  FUZZ_CHECK(utf16.size() == expectedUnits);
  // Back to UTF-32: the input with non-code-points replaced, unless two surrogate values
  // happened to form a pair, which reads back as the one code point they encode.
  if (!pairable) {
    std::wstring expected;
    for (wchar_t w : wide) expected.push_back(uint32_t(w) <= 0x10FFFF ? w : wchar_t(kReplacement));
    FUZZ_CHECK(clr::utf::Utf16ToWide(utf16) == expected);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkUtf8(std::string_view(reinterpret_cast<const char*>(data), size));

  std::u16string utf16(size / 2, u'\0');
  std::memcpy(utf16.data(), data, utf16.size() * 2);
  checkUtf16(utf16);

  std::wstring wide(size / 4, L'\0');
  std::memcpy(wide.data(), data, wide.size() * 4);
  checkUtf32(wide);
  return 0;
}
