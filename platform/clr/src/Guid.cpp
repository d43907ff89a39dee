/*
 * Builds, parses, prints and hashes 16-byte identifiers held as one 32-bit field, two 16-bit
 * fields and eight single bytes. Two byte orders meet here: byte arrays store the first three
 * fields low byte first, while text shows them high byte first. Creation and both hashes work from
 * the fields or the array form; printing goes through ToStdString, and parsing ends in the
 * string_view overload of TryParse. Changing the order in one direction means changing its
 * counterpart too, or round trips break.
 */
#include <clr/Exception.h>
#include <clr/Guid.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>

namespace clr {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Gives 0 to 15 for a digit of either case, and -1 otherwise, so callers can test for a negative
// result.
int hexValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isSpace(char c) noexcept {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Shifts make the low-byte-first reading independent of the host's byte order.
uint32_t word(const uint8_t* p) noexcept {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

Guid::Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) noexcept
    : m_a(a), m_b(b), m_c(c), m_d(d) {}

Guid::Guid(uint32_t a, uint16_t b, uint16_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h,
           uint8_t i, uint8_t j, uint8_t k) noexcept
    : m_a(a), m_b(b), m_c(c), m_d{d, e, f, g, h, i, j, k} {}

// Bytes 33 22 11 00 give m_a = 0x00112233, which prints as 00112233. The last eight bytes keep
// their order.
Guid::Guid(const std::array<uint8_t, 16>& bytes) noexcept
    : m_a(word(bytes.data())),
      m_b(static_cast<uint16_t>(bytes[4] | bytes[5] << 8)),
      m_c(static_cast<uint16_t>(bytes[6] | bytes[7] << 8)) {
  std::memcpy(m_d.data(), bytes.data() + 8, 8);
}

Guid::Guid(const uint8_t* bytes, size_t length) {
  // Checked before the length, so a null pointer with length 0 reports the null argument.
  if (!bytes) throw ArgumentNullException(String::FromUtf8("b"));
  if (length != 16) {
    throw ArgumentException(String::FromUtf8("Byte array for Guid must be exactly 16 bytes long."),
                            String::FromUtf8("b"));
  }
  std::array<uint8_t, 16> a;
  std::memcpy(a.data(), bytes, 16);
  *this = Guid(a);
}

Guid Guid::NewGuid() {
  // Every thread that touches this library's thread-local storage carries all of it, so the
  // engine's 2.5 KB live on the heap, made on the thread's first Guid.
  thread_local std::unique_ptr<std::mt19937_64> engine;
  if (!engine) [[unlikely]] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    engine = std::make_unique<std::mt19937_64>(seed);
  }
  std::array<uint8_t, 16> bytes;
  // Two 64-bit draws fill the 16 bytes.
  for (size_t i = 0; i < 16; i += 8) {
    uint64_t r = (*engine)();
    std::memcpy(bytes.data() + i, &r, 8);
  }
  Guid g(bytes);
  // RFC 4122 version 4, variant 1, as they appear in the text form.
  g.m_c = static_cast<uint16_t>((g.m_c & 0x0FFF) | 0x4000);
  // Leaves 0x80 to 0xBF, so the fourth text group starts with 8, 9, a or b.
  g.m_d[0] = static_cast<uint8_t>((g.m_d[0] & 0x3F) | 0x80);
  return g;
}

// On failure result keeps its old value, since it is assigned only after the whole text has
// passed.
bool Guid::TryParse(std::string_view input, Guid& result) noexcept {
  while (!input.empty() && isSpace(input.front())) input.remove_prefix(1);
  while (!input.empty() && isSpace(input.back())) input.remove_suffix(1);
  if (input.size() != 36) return false;
  // Digits in text order; the dashes sit at fixed places.
  uint8_t digits[16];
  size_t n = 0;
  for (size_t i = 0; i < 36;) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (input[i] != '-') return false;
      ++i;
      continue;
    }
    // The groups have 8, 4, 4, 4 and 12 digits, all even, so a pair never straddles a dash and i +
    // 1 stays at most 35.
    const int hi = hexValue(input[i]);
    const int lo = hexValue(input[i + 1]);
    if (hi < 0 || lo < 0) return false;
    digits[n++] = static_cast<uint8_t>(hi << 4 | lo);
    i += 2;
  }
  // Assembled high byte first, as the text reads; the 16-byte array constructor would reverse the
  // first three fields.
  result = Guid(uint32_t{digits[0]} << 24 | uint32_t{digits[1]} << 16 | uint32_t{digits[2]} << 8 | digits[3],
                static_cast<uint16_t>(digits[4] << 8 | digits[5]),
                static_cast<uint16_t>(digits[6] << 8 | digits[7]), digits[8], digits[9], digits[10],
                digits[11], digits[12], digits[13], digits[14], digits[15]);
  return true;
}

bool Guid::TryParse(const Ref<String>& input, Guid& result) noexcept {
  if (!input) return false;
  std::string narrow;
  narrow.reserve(static_cast<size_t>(input->get_Length()));
  for (char16_t u : input->view()) {
    // Must precede the narrowing: U+0130 cut to one byte would be 0x30 and pass as the digit 0.
    if (u > 0x7F) return false;
    narrow.push_back(static_cast<char>(u));
  }
  return TryParse(narrow, result);
}

// Exact inverse of the 16-byte array constructor.
std::array<uint8_t, 16> Guid::ToByteArray() const noexcept {
  std::array<uint8_t, 16> b;
  b[0] = static_cast<uint8_t>(m_a);
  b[1] = static_cast<uint8_t>(m_a >> 8);
  b[2] = static_cast<uint8_t>(m_a >> 16);
  b[3] = static_cast<uint8_t>(m_a >> 24);
  b[4] = static_cast<uint8_t>(m_b);
  b[5] = static_cast<uint8_t>(m_b >> 8);
  b[6] = static_cast<uint8_t>(m_c);
  b[7] = static_cast<uint8_t>(m_c >> 8);
  std::memcpy(b.data() + 8, m_d.data(), 8);
  return b;
}

std::string Guid::ToStdString() const {
  std::string s;
  s.reserve(36);
  auto put = [&s](uint64_t v, int digits) {
    // Highest digit first, with leading zeros kept: put(0x0A, 2) appends 0, then a.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) s.push_back(kHex[(v >> shift) & 0xF]);
  };
  put(m_a, 8);
  s.push_back('-');
  put(m_b, 4);
  s.push_back('-');
  put(m_c, 4);
  s.push_back('-');
  put(m_d[0], 2);
  put(m_d[1], 2);
  s.push_back('-');
  for (size_t i = 2; i < 8; ++i) put(m_d[i], 2);
  return s;
}

Ref<String> Guid::ToString() const {
  return String::FromUtf8(ToStdString());
}

int32_t Guid::GetHashCode() const noexcept {
  // Folds the 16 bytes into 32 bits, so different values can share a hash.
  return static_cast<int32_t>(m_a ^ (uint32_t{m_b} << 16 | m_c) ^ word(m_d.data()) ^ word(m_d.data() + 4));
}

std::ostream& operator<<(std::ostream& os, const Guid& g) {
  return os << g.ToStdString();
}

}  // namespace clr

size_t std::hash<clr::Guid>::operator()(const clr::Guid& g) const noexcept {
  const auto b = g.ToByteArray();
  uint64_t lo, hi;
  std::memcpy(&lo, b.data(), 8);
  std::memcpy(&hi, b.data() + 8, 8);
  // Only hi is multiplied first, so swapping the halves generally changes the result.
  uint64_t h = (lo ^ (hi * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  // Multiplication carries upward only; the shift brings high bits down for tables that index by
  // the low ones.
  return static_cast<size_t>(h ^ (h >> 31));
}
