/*
 * Widens narrow text into the string and does its printf-style formatting. Formatting runs one
 * way: vformat_impl scans the format, fills a Spec for each conversion, reads the argument with
 * the type the conversion and length modifier call for, and passes both to the append helpers.
 * These add to a local std::wstring, and the string itself is assigned only at the end. The format
 * and its arguments may therefore point into the very string being formatted, and an exception
 * during formatting leaves the old text in place.
 */
#include <basekit/AString.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>
#include <string>

#include "Check.h"
#include "Utf8.h"

namespace {

// CStringW counts in int, so a longer text is refused as an allocation failure rather than cut to
// a wrong or negative length.
int32_t checkedLength(size_t length) {
  if (length > size_t(std::numeric_limits<int>::max())) throw std::bad_alloc();
  return int32_t(length);
}

void assign(CStringW& str, const std::wstring& text) {
  str.SetString(text.data(), checkedLength(text.size()));
}

}  // namespace

AString::AString(const char* text) : m_str(AfxGetStringManager()) {
  if (!text) return;
  const size_t length = std::strlen(text);
  // Counts the leading ASCII bytes; a single byte of 0x80 or more anywhere sends the whole text to
  // the UTF-8 decoder.
  size_t ascii = 0;
  while (ascii < length && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  if (ascii == length) {
    // The common case: ASCII widens byte by byte.
    const int32_t n = checkedLength(length);
    if (n == 0) return;
    // ReleaseBuffer must follow with the same n: it sets the length and the terminator, which the
    // loop does not write.
    wchar_t* buffer = m_str.GetBuffer(n);
    for (int32_t i = 0; i < n; ++i) buffer[i] = wchar_t(static_cast<unsigned char>(text[i]));
    m_str.ReleaseBuffer(n);
    return;
  }
  assign(m_str, basekit_detail::decodeUtf8(text, length));
}

AString::AString(const wchar_t* text) : m_str(AfxGetStringManager()) {
  m_str = text;
}

AString::AString(const wchar_t* text, int32_t length) : m_str(AfxGetStringManager()) {
  m_str.SetString(text, length);
}

bool operator==(const AString& a, const AString& b) noexcept {
  // Lengths are compared first, so wmemcmp stays inside both buffers. Characters after an embedded
  // NUL count too.
  const int32_t n = a.length();
  return n == b.length() && std::wmemcmp(a.astr(), b.astr(), size_t(n)) == 0;
}

void AString::format_impl(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  // va_end has to run in the function that called va_start, also when formatting throws, for
  // instance on failed allocation.
  try {
    vformat_impl(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

namespace {

// One parsed conversion. -1 must stay distinct from 0: "%.0s" writes no text, while "%s" writes
// all of it.
struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
  enum Length { kNone, kHH, kH, kL, kLL, kBigL, kZ, kJ, kT, kI64, kI32, kW } length = kNone;
};

void pad(std::wstring& out, size_t used, const Spec& spec, wchar_t fill = L' ') {
  // The sign is tested before the cast, since -1 as size_t would ask for a huge fill. Width never
  // truncates: width 5 with 3 used adds 2, width 3 with 5 used adds none.
  if (spec.width > 0 && size_t(spec.width) > used) out.append(size_t(spec.width) - used, fill);
}

void appendText(std::wstring& out, const wchar_t* text, size_t length, const Spec& spec) {
  // Precision cuts the text before the width is applied, so "%6.3s" with "abcdef" gives three
  // spaces and "abc".
  if (spec.precision >= 0 && size_t(spec.precision) < length) length = size_t(spec.precision);
  if (!spec.left) pad(out, length, spec);
  out.append(text, length);
  if (spec.left) pad(out, length, spec);
}

void appendWide(std::wstring& out, const wchar_t* s, const Spec& spec) {
  // The substitute obeys the precision as well: null under "%.3s" gives "(nu".
  if (!s) s = L"(null)";
  size_t length = 0;
  // With a precision, the text need not be terminated within it.
  while ((spec.precision < 0 || length < size_t(spec.precision)) && s[length] != L'\0') ++length;
  appendText(out, s, length, spec);
}

// While scanning, the precision counts UTF-8 bytes, so an unterminated buffer is not read past it.
// The two bytes of "é" under "%.2S" thus become one character, and padding is worked out from the
// decoded length.
void appendNarrow(std::wstring& out, const char* s, const Spec& spec) {
  if (!s) s = "(null)";
  size_t length = 0;
  while ((spec.precision < 0 || length < size_t(spec.precision)) && s[length] != '\0') ++length;
  const std::wstring wide = basekit_detail::decodeUtf8(s, length);
  appendText(out, wide.data(), wide.size(), spec);
}

// The fewest characters a numeric conversion writes: its width, and the digits its precision
// asks for with what must surround them (a leading digit and the point; an exponent; the 0x).
int64_t minimumLength(const Spec& spec, char conversion) {
  // 64 bits, because a precision near the int maximum plus the surrounding characters would
  // overflow int. Signs are not counted, so this is a lower bound; the snprintf result settles the
  // rest.
  int64_t length = 0;
  if (spec.precision >= 0) {
    const int64_t p = spec.precision, point = p > 0 ? 1 : 0;
    switch (conversion) {
      case 'f':
      case 'F':
        // "%.2f" needs at least 2 + 1 + 1 = 4 characters, as in 0.00.
        length = p + 1 + point;
        break;
      case 'e':
      case 'E':
        // The 5 is the leading digit and a four-character exponent: "%.2e" gives 0.00e+00, 8
        // characters.
        length = p + 5 + point;
        break;
      case 'a':
      case 'A':
        // The 6 is 0x, the leading digit and the shortest exponent: "%.2a" gives 0x0.00p+0, 9
        // characters.
        length = p + 6 + point;
        break;
      case 'g':
      case 'G':
        // Without #, g drops trailing zeros, so a large precision forces no length.
        length = 1;
        break;
      default:
        length = p;
        break;
    }
  }
  return spec.width > length ? spec.width : length;
}

// One numeric conversion through the C library's narrow formatter, whose digits are ASCII.
template <class T>
void appendNumber(std::wstring& out, const Spec& spec, const char* lengthModifier, char conversion, T value) {
  // Rebuilds a narrow format from the Spec, with any * already replaced by its number: "%-8.3d"
  // becomes "%-8.3lld". The value goes through varargs, so T must match lengthModifier and
  // conversion.
  std::string fmt = "%";
  if (spec.left) fmt += '-';
  if (spec.plus) fmt += '+';
  if (spec.space) fmt += ' ';
  if (spec.alt) fmt += '#';
  if (spec.zero) fmt += '0';
  if (spec.width >= 0) fmt += std::to_string(spec.width);
  if (spec.precision >= 0) fmt += '.' + std::to_string(spec.precision);
  fmt += lengthModifier;
  fmt += conversion;
  // A conversion the C library refuses is reported and contributes nothing; the text formatted
  // before and after it stays. It refuses one whose length its int result cannot count, and
  // takes long to find that out, so those are refused here from the width and precision.
  if (!BASEKIT_CHECK(minimumLength(spec, conversion) <= std::numeric_limits<int>::max())) return;
  char small[64];
  const int n = std::snprintf(small, sizeof small, fmt.c_str(), value);
  if (!BASEKIT_CHECK(n >= 0)) return;
  std::string big;
  const char* digits = small;
  // snprintf returns the length without the terminator: 63 characters fit in small, 64 need the
  // second pass. Large values under %f get there easily.
  if (size_t(n) >= sizeof small) {
    big.resize(size_t(n) + 1);
    if (!BASEKIT_CHECK(std::snprintf(big.data(), big.size(), fmt.c_str(), value) == n)) return;
    digits = big.data();
  }
  for (int i = 0; i < n; ++i) out += wchar_t(static_cast<unsigned char>(digits[i]));
}

bool isDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

int parseNumber(const wchar_t*& p) {
  long long n = 0;
  while (isDigit(*p)) {
    // Stops accumulating once past the int maximum, so n cannot overflow, yet the loop still
    // consumes the remaining digits. "99999999999" yields the int maximum; no digits at all yield
    // 0.
    if (n < std::numeric_limits<int>::max()) n = n * 10 + (*p - L'0');
    ++p;
  }
  return n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(n);
}

// Records the flag character c; false when c is none.
bool takeFlag(wchar_t c, Spec& spec) {
  switch (c) {
    case L'-':
      spec.left = true;
      return true;
    case L'+':
      spec.plus = true;
      return true;
    case L' ':
      spec.space = true;
      return true;
    case L'#':
      spec.alt = true;
      return true;
    case L'0':
      // Flags are taken before the width, so in "%08d" the 0 is a flag and 8 the width.
      spec.zero = true;
      return true;
    default:
      return false;
  }
}

// The length modifier at p, if any; p moves past it.
Spec::Length parseLength(const wchar_t*& p) {
  auto take = [&p](size_t n, Spec::Length length) {
    p += n;
    return length;
  };
  switch (*p) {
    case L'h':
      return p[1] == L'h' ? take(2, Spec::kHH) : take(1, Spec::kH);
    case L'l':
      return p[1] == L'l' ? take(2, Spec::kLL) : take(1, Spec::kL);
    case L'L':
      return take(1, Spec::kBigL);
    case L'z':
      return take(1, Spec::kZ);
    case L'j':
      return take(1, Spec::kJ);
    case L't':
      return take(1, Spec::kT);
    case L'w':
      return take(1, Spec::kW);
    case L'I':
      // p[2] is read only after p[1] has matched, so the lookahead never passes the terminator.
      if (p[1] == L'6' && p[2] == L'4') return take(3, Spec::kI64);
      if (p[1] == L'3' && p[2] == L'2') return take(3, Spec::kI32);
      return take(1, Spec::kZ);  // %I: pointer-sized
    default:
      return Spec::kNone;
  }
}

}  // namespace

void AString::vformat_impl(const wchar_t* format, va_list args) {
  std::wstring out;
  if (!format) format = L"";
  const wchar_t* p = format;
  while (*p) {
    if (*p != L'%') {
      const wchar_t* run = p;
      while (*p && *p != L'%') ++p;
      out.append(run, size_t(p - run));
      continue;
    }
    // Keeps the position of the percent sign, so a malformed conversion can be copied exactly as
    // written.
    const wchar_t* start = p++;
    Spec spec;
    while (takeFlag(*p, spec)) ++p;
    if (*p == L'*') {
      ++p;
      // Arguments are consumed in order: width, precision, then the value.
      int w = va_arg(args, int);
      if (w < 0) {
        spec.left = true;
        // A negative width means left-aligned: -8 becomes the left flag and width 8. The int
        // minimum has no positive counterpart, so it becomes the maximum.
        w = w == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -w;
      }
      spec.width = w;
    } else if (isDigit(*p)) {
      spec.width = parseNumber(p);
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        ++p;
        const int prec = va_arg(args, int);
        spec.precision = prec < 0 ? -1 : prec;
      } else {
        // A point without digits means precision 0, not none.
        spec.precision = parseNumber(p);
      }
    }
    spec.length = parseLength(p);
    const wchar_t conversion = *p;
    // The format ended inside a conversion, as in "50%". The tail is copied, and the loop must
    // stop before p steps over the terminator.
    if (conversion == L'\0') {
      out.append(start);
      break;
    }
    ++p;
    switch (conversion) {
      case L'%':
        out += L'%';
        break;
      case L'd':
      case L'i': {
        long long v;
        switch (spec.length) {
          case Spec::kHH:
            // Varargs promote small integers to int, so hh and h read an int and cut it down: 300
            // under "%hhd" prints 44.
            v = static_cast<signed char>(va_arg(args, int));
            break;
          case Spec::kH:
            v = static_cast<short>(va_arg(args, int));
            break;
          case Spec::kL:
            v = va_arg(args, long);
            break;
          case Spec::kLL:
          case Spec::kI64:
            v = va_arg(args, long long);
            break;
          case Spec::kZ:
          case Spec::kT:
            v = va_arg(args, ptrdiff_t);
            break;
          case Spec::kJ:
            v = va_arg(args, intmax_t);
            break;
          default:
            v = va_arg(args, int);
            break;
        }
        appendNumber(out, spec, "ll", 'd', v);
        break;
      }
      case L'u':
      case L'o':
      case L'x':
      case L'X': {
        unsigned long long v;
        switch (spec.length) {
          case Spec::kHH:
            v = static_cast<unsigned char>(va_arg(args, unsigned));
            break;
          case Spec::kH:
            v = static_cast<unsigned short>(va_arg(args, unsigned));
            break;
          case Spec::kL:
            v = va_arg(args, unsigned long);
            break;
          case Spec::kLL:
          case Spec::kI64:
            v = va_arg(args, unsigned long long);
            break;
          case Spec::kZ:
          case Spec::kT:
            v = va_arg(args, size_t);
            break;
          case Spec::kJ:
            v = va_arg(args, uintmax_t);
            break;
          default:
            // Widening from unsigned, not int, keeps the bits of -1 under "%x" at ffffffff instead
            // of sixteen f digits.
            v = va_arg(args, unsigned);
            break;
        }
        appendNumber(out, spec, "ll", char(conversion), v);
        break;
      }
      case L'e':
      case L'E':
      case L'f':
      case L'F':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        // A float argument arrives as double, so only L changes the type to read.
        if (spec.length == Spec::kBigL)
          appendNumber(out, spec, "L", char(conversion), va_arg(args, long double));
        else
          appendNumber(out, spec, "", char(conversion), va_arg(args, double));
        break;
      case L'p': {
        // As the application's compiler prints pointers: hexadecimal digits, zero-padded.
        Spec ptrSpec = spec;
        // Two digits per byte replace any precision given: with 8-byte pointers, 0x1234 prints as
        // 0000000000001234. Width and left alignment still apply.
        ptrSpec.precision = int(2 * sizeof(void*));
        ptrSpec.alt = false;
        appendNumber(out, ptrSpec, "ll", 'X',
                     static_cast<unsigned long long>(uintptr_t(va_arg(args, void*))));
        break;
      }
      case L'c':
      case L'C': {
        // In a wide format %c is a wide character and %C a narrow one; h and l/w force either.
        const bool narrow = spec.length == Spec::kH ||
                            (conversion == L'C' && spec.length != Spec::kL && spec.length != Spec::kW);
        const int raw = va_arg(args, int);
        // Going through unsigned char avoids sign extension: the byte 0xE9 becomes character 0xE9,
        // not a negative value.
        const wchar_t c = narrow ? wchar_t(static_cast<unsigned char>(raw)) : wchar_t(raw);
        Spec charSpec = spec;
        // Precision does not apply to a character; left in, "%.0c" would write nothing.
        charSpec.precision = -1;
        appendText(out, &c, 1, charSpec);
        break;
      }
      case L's':
      case L'S': {
        // This choice also fixes the pointer type read from the arguments: "%hs" and "%S" take
        // char text, "%ls", "%ws" and "%lS" wide text.
        const bool narrow = spec.length == Spec::kH ||
                            (conversion == L'S' && spec.length != Spec::kL && spec.length != Spec::kW);
        if (narrow)
          appendNarrow(out, va_arg(args, const char*), spec);
        else
          appendWide(out, va_arg(args, const wchar_t*), spec);
        break;
      }
      // With 5 as the argument, "%q %d" gives "%q 5". A * before the unknown letter has already
      // used its own argument, however.
      default:
        // Unknown conversion (%n included): the text stays as written, and no argument is used.
        out.append(start, size_t(p - start));
        break;
    }
  }
  // Assigned by length, so a NUL written by %c stays in the string.
  assign(m_str, out);
}
