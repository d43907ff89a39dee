/*
 * Converts between UTF-8, UTF-16 and 32-bit wide strings one code point at a time. Lone surrogates
 * fare differently by direction: UTF-8 output replaces them with U+FFFD, while wide output keeps
 * their values, so UTF-16 survives a trip through wide and back unchanged.
 */
#include <clr/Utf.h>

#include <textcodec/Utf8Decoder.h>

#include <cstddef>
#include <cstdint>

namespace clr::utf {

static_assert(sizeof(wchar_t) == 4, "wchar_t holds UTF-32 on this platform");

namespace {

constexpr char16_t kReplacement = 0xFFFD;

constexpr bool isHighSurrogate(uint32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool isLowSurrogate(uint32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The code point at utf16[i], i moving past it: a surrogate pair is combined, a lone surrogate
// is returned as its code unit value.
uint32_t nextCodePoint(std::u16string_view utf16, size_t& i) {
  const uint32_t u = utf16[i++];
  // i already points past the first unit, so the size test covers a high surrogate at the very
  // end. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (isHighSurrogate(u) && i < utf16.size() && isLowSurrogate(utf16[i]))
    return 0x10000 + ((u - 0xD800) << 10) + (utf16[i++] - 0xDC00);
  return u;
}

void appendUtf16(std::u16string& out, uint32_t cp) {
  // cp must not exceed 0x10FFFF, or the first unit would leave the high surrogate range. Surrogate
  // values pass through as single units.
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  textcodec::decodeUtf8(utf8.data(), utf8.size(), [&out](char32_t cp) { appendUtf16(out, cp); });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size();) {
    uint32_t u = nextCodePoint(utf16, i);
    // Pairs are already joined, so a surrogate seen here is unpaired, and UTF-8 has no valid
    // encoding for it.
    if (isHighSurrogate(u) || isLowSurrogate(u)) u = kReplacement;
    appendUtf8(out, u);
  }
  return out;
}

std::wstring Utf16ToWide(std::u16string_view utf16) {
  std::wstring out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size();) out.push_back(static_cast<wchar_t>(nextCodePoint(utf16, i)));
  return out;
}

std::u16string WideToUtf16(std::wstring_view wide) {
  std::u16string out;
  out.reserve(wide.size());
  for (wchar_t w : wide) {
    // The unsigned cast turns a negative wchar_t into a huge value, so the one upper bound below
    // catches it too.
    const auto cp = static_cast<uint32_t>(w);
    appendUtf16(out, cp <= 0x10FFFF ? cp : kReplacement);
  }
  return out;
}

}  // namespace clr::utf
