// Guid's text and byte forms from arbitrary bytes. The byte form round-trips; the text form
// round-trips and, for exactly 36 characters, parses as libuuid parses (libuuid keeps the bytes in
// text order, Guid's byte form stores its three numbers little-endian); printing agrees with
// libuuid's lower-case form; white space around the text is ignored, in either case of digits.

#include <clr/Guid.h>

#include <uuid/uuid.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Check.h"

namespace {

// Guid's byte form to libuuid's (text order) and back: the same swap both ways.
std::array<uint8_t, 16> swapFields(std::array<uint8_t, 16> b) {
  std::reverse(b.begin(), b.begin() + 4);
  std::reverse(b.begin() + 4, b.begin() + 6);
  std::reverse(b.begin() + 6, b.begin() + 8);
  return b;
}

void checkText(const std::string& text) {
  clr::Guid parsed;
  const bool ok = clr::Guid::TryParse(text, parsed);
  // TryParse takes the whole view; libuuid reads a C string.
  if (text.size() == 36 && text.find('\0') == std::string::npos) {
    uuid_t u;
    const bool uuidOk = uuid_parse(text.c_str(), u) == 0;
    FUZZ_CHECK(ok == uuidOk);
    if (ok) {
      std::array<uint8_t, 16> textOrder;
      std::memcpy(textOrder.data(), u, 16);
      FUZZ_CHECK(parsed.ToByteArray() == swapFields(textOrder));
    }
  }
  if (!ok) return;
  const std::string printed = parsed.ToStdString();
  std::string lower;
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || (text[b] >= '\t' && text[b] <= '\r'))) ++b;
  while (e > b && (text[e - 1] == ' ' || (text[e - 1] >= '\t' && text[e - 1] <= '\r'))) --e;
  for (size_t i = b; i < e; ++i) lower.push_back(char(std::tolower(static_cast<unsigned char>(text[i]))));
  FUZZ_CHECK(printed == lower);
}

void checkBytes(const std::array<uint8_t, 16>& bytes) {
  const clr::Guid g(bytes);
  FUZZ_CHECK(g.ToByteArray() == bytes);
  FUZZ_CHECK(clr::Guid(bytes.data(), bytes.size()) == g);

  const std::string text = g.ToStdString();
  const std::array<uint8_t, 16> textOrder = swapFields(bytes);
  char expected[37];
  uuid_unparse_lower(textOrder.data(), expected);
  FUZZ_CHECK(text == expected);
  FUZZ_CHECK(g.ToString()->ToUtf8() == text);

  clr::Guid back;
  FUZZ_CHECK(clr::Guid::TryParse(text, back) && back == g);
  std::string upper = " \t" + text + "\r\n";
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  FUZZ_CHECK(clr::Guid::TryParse(upper, back) && back == g);
  FUZZ_CHECK(clr::Guid::TryParse(clr::String::FromUtf8(upper), back) && back == g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkText(text);
  if (size >= 16) {
    std::array<uint8_t, 16> bytes;
    std::memcpy(bytes.data(), data, 16);
    checkBytes(bytes);
  }
  return 0;
}
