#pragma once
// UTF-8 to code points. Each maximal subpart of an ill-formed sequence becomes one U+FFFD, as
// Unicode recommends and ICU does: a byte that cannot start a sequence, or a sequence cut short
// by a byte outside the range its position allows, is replaced, and the breaking byte starts
// afresh.

#include <cstddef>

namespace textcodec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Calls emit(char32_t) once per decoded code point (or replacement) of text[0, length).
template <class Emit>
void decodeUtf8(const char* text, std::size_t length, Emit&& emit) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = 0;
  while (i < length) {
    const unsigned char lead = p[i];
    if (lead < 0x80) {
      emit(char32_t(lead));
      ++i;
      continue;
    }
    // The lead fixes the length and the range of the second byte, which excludes overlong
    // forms, surrogates and values above U+10FFFF; later bytes are any continuation byte.
    int sequence;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
      sequence = 2;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      sequence = 3;
      cp = lead & 0x0F;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      sequence = 4;
      cp = lead & 0x07;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      emit(kReplacementCharacter);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool complete = true;
    for (int k = 1; k < sequence; ++k, ++j) {
      if (j >= length || p[j] < lo || p[j] > hi) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (p[j] & 0x3F);
      lo = 0x80;
      hi = 0xBF;
    }
    emit(complete ? cp : kReplacementCharacter);
    i = j;
  }
}

}  // namespace textcodec
