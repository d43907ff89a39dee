/*
 * Converts between UTF-8 and wide strings, treating each wchar_t as one whole code point, so
 * surrogate pairs are neither produced nor combined.
 */
#include "Utf8.h"

#include <textcodec/Utf8Decoder.h>

namespace basekit_detail {

std::wstring decodeUtf8(const char* text, size_t length) {
  std::wstring out;
  // Valid UTF-8 spends at least one byte per code point, so it never outgrows this.
  out.reserve(length);
  textcodec::decodeUtf8(text, length, [&out](char32_t cp) { out += wchar_t(cp); });
  return out;
}

std::string encodeUtf8(const wchar_t* text, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    char32_t cp = char32_t(text[i]);
    // Surrogates and values past the Unicode range have no UTF-8 form; each is written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      // For example, U+20AC becomes E2 82 AC.
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace basekit_detail
