// clr::String and AString built from arbitrary text, and AString::format over format texts the
// input composes: literal runs, %%, conversions with flags, widths and precisions (also *), and
// malformed conversions, which are copied as text. The whole format must give the concatenation
// of what each piece gives on its own, by the C library for numbers and by the documented
// padding and truncation for characters and strings.

#include <basekit/AString.h>
#include <clr/Exception.h>
#include <clr/String.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Check.h"

namespace {

using Arg = std::variant<int, unsigned, long long, unsigned long long, double, const wchar_t*, const char*>;
constexpr size_t kMaxArgs = 3;

// Calls f with the arguments as the types they hold: C varargs need them at compile time.
template <class F, class... A>
void withArgs(const std::vector<Arg>& args, size_t i, F& f, A... a) {
  if constexpr (sizeof...(A) < kMaxArgs) {
    if (i < args.size()) {
      std::visit([&](auto v) { withArgs(args, i + 1, f, a..., v); }, args[i]);
      return;
    }
  }
  f(a...);
}

std::wstring widen(const std::string& s) {
  return std::wstring(s.begin(), s.end());
}

// Any character but NUL, which ends a format, and %, which starts a conversion.
wchar_t textChar(FuzzedDataProvider& in) {
  wchar_t c;
  do {
    c = in.ConsumeBool() ? wchar_t(in.ConsumeIntegralInRange<int>(1, 0x7F))
                         : wchar_t(in.ConsumeIntegralInRange<int>(0x80, 0x10FFFF));
  } while (c == L'%' && in.remaining_bytes() > 0);
  return c == L'%' ? L'x' : c;
}

struct Piece {
  std::wstring spec;      // what goes into the format
  std::wstring expected;  // what it must give
};

struct Composer {
  FuzzedDataProvider& in;
  std::vector<Arg> args;
  std::vector<std::wstring> wideTexts;
  std::vector<std::string> narrowTexts;

  size_t room() const { return kMaxArgs - args.size(); }

  std::string flags(const char* allowed) {
    std::string f;
    const int n = in.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < n; ++i) f += allowed[in.ConsumeIntegralInRange<size_t>(0, std::char_traits<char>::length(allowed) - 1)];
    return f;
  }

  // A width or precision: none, digits, or * with an argument (negative ones included).
  std::string number(bool star, std::optional<int>& value) {
    value.reset();
    switch (in.ConsumeIntegralInRange<int>(0, star ? 2 : 1)) {
      case 0:
        return "";
      case 1:
        value = in.ConsumeIntegralInRange<int>(0, 40);
        return std::to_string(*value);
      default:
        value = in.ConsumeIntegralInRange<int>(-40, 40);
        args.push_back(*value);
        return "*";
    }
  }

  // A negative width (from *) left-justifies; a negative precision (from *) is none.
  static std::wstring padded(std::wstring text, std::string_view flags, std::optional<int> width,
                             std::optional<int> precision) {
    if (precision && *precision >= 0 && size_t(*precision) < text.size()) text.resize(size_t(*precision));
    const bool left = flags.find('-') != std::string_view::npos || (width && *width < 0);
    const size_t w = width ? size_t(*width < 0 ? -int64_t(*width) : *width) : 0;
    if (text.size() >= w) return text;
    const std::wstring fill(w - text.size(), L' ');
    return left ? text + fill : fill + text;
  }

  Piece literal() {
    std::wstring s;
    const int n = in.ConsumeIntegralInRange<int>(1, 8);
    for (int i = 0; i < n; ++i) s += textChar(in);
    return {s, s};
  }

  Piece unknown() {
    std::optional<int> w, p;
    std::string spec = "%" + flags("-+ #0");
    spec += number(false, w);
    if (in.ConsumeBool()) spec += "." + number(false, p);
    static constexpr const char* kLengths[] = {"", "h", "l", "ll", "w", "I"};
    spec += kLengths[in.ConsumeIntegralInRange<size_t>(0, std::size(kLengths) - 1)];
    static constexpr char kUnknown[] = "kqyUvbmrKQnN!&";
    spec += kUnknown[in.ConsumeIntegralInRange<size_t>(0, sizeof kUnknown - 2)];
    return {widen(spec), widen(spec)};
  }

  Piece integer() {
    const size_t before = args.size();
    std::optional<int> w, p;
    const std::string f = flags("-+ #0");
    std::string spec = "%" + f + number(room() > 1, w);
    if (in.ConsumeBool()) spec += "." + number(room() > 1, p);
    static constexpr char kConversions[] = "diuoxX";
    const char conv = kConversions[in.ConsumeIntegralInRange<size_t>(0, 5)];
    const bool isSigned = conv == 'd' || conv == 'i';
    // The format's length modifier and the C library's spelling of it.
    static constexpr const char* kOurs[] = {"", "hh", "h", "I32", "ll", "I64"};
    static constexpr const char* kLibc[] = {"", "hh", "h", "", "ll", "ll"};
    const size_t length = in.ConsumeIntegralInRange<size_t>(0, 5);
    const bool wide = length >= 4;
    if (wide)
      args.push_back(isSigned ? Arg(in.ConsumeIntegral<long long>()) : Arg(in.ConsumeIntegral<unsigned long long>()));
    else
      args.push_back(isSigned ? Arg(in.ConsumeIntegral<int>()) : Arg(in.ConsumeIntegral<unsigned>()));
    const std::string libc = spec + kLibc[length] + conv;
    spec += kOurs[length];
    spec += conv;
    return {widen(spec), libcFormat(libc, before)};
  }

  Piece floating() {
    const size_t before = args.size();
    std::optional<int> w, p;
    std::string spec = "%" + flags("-+ #0") + number(room() > 1, w);
    if (in.ConsumeBool()) spec += "." + number(room() > 1, p);
    static constexpr char kConversions[] = "eEfFgGaA";
    spec += kConversions[in.ConsumeIntegralInRange<size_t>(0, 7)];
    args.push_back(in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                                    : double(in.ConsumeIntegral<int32_t>()) / 64);
    return {widen(spec), libcFormat(spec, before)};
  }

  Piece character() {
    std::optional<int> w;
    const std::string f = flags("-");
    std::string spec = "%" + f + number(room() > 1, w);
    const bool narrow = in.ConsumeBool();
    static constexpr const char* kNarrow[] = {"C", "hc", "hC"};
    static constexpr const char* kWide[] = {"c", "lc", "wc", "lC", "wC"};
    spec += narrow ? kNarrow[in.ConsumeIntegralInRange<size_t>(0, 2)] : kWide[in.ConsumeIntegralInRange<size_t>(0, 4)];
    const int raw = narrow ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange<int>(0, 0x10FFFF);
    args.push_back(raw);
    const wchar_t c = narrow ? wchar_t(static_cast<unsigned char>(raw)) : wchar_t(raw);
    return {widen(spec), padded(std::wstring(1, c), f, w, std::nullopt)};
  }

  Piece string() {
    std::optional<int> w, p;
    const std::string f = flags("-");
    std::string spec = "%" + f + number(room() > 2, w);
    if (in.ConsumeBool()) {
      spec += "." + number(room() > 1, p);
      // A bare point is precision zero.
      if (!p) p = 0;
    }
    const bool narrow = in.ConsumeBool();
    static constexpr const char* kNarrow[] = {"S", "hs", "hS"};
    static constexpr const char* kWide[] = {"s", "ls", "ws", "lS", "wS"};
    spec += narrow ? kNarrow[in.ConsumeIntegralInRange<size_t>(0, 2)] : kWide[in.ConsumeIntegralInRange<size_t>(0, 4)];
    std::wstring text;
    const bool null = in.ConsumeIntegralInRange<int>(0, 15) == 0;
    if (null) {
      text = L"(null)";
      args.push_back(narrow ? Arg(static_cast<const char*>(nullptr)) : Arg(static_cast<const wchar_t*>(nullptr)));
    } else if (narrow) {
      // Narrow arguments are ASCII, as callers pass them.
      std::string s;
      const int n = in.ConsumeIntegralInRange<int>(0, 12);
      for (int i = 0; i < n; ++i) s += char(in.ConsumeIntegralInRange<int>(1, 0x7F));
      narrowTexts.push_back(s);
      text = widen(s);
      args.push_back(narrowTexts.back().c_str());
    } else {
      std::wstring s;
      const int n = in.ConsumeIntegralInRange<int>(0, 12);
      for (int i = 0; i < n; ++i) s += textChar(in);
      wideTexts.push_back(s);
      text = s;
      args.push_back(wideTexts.back().c_str());
    }
    return {widen(spec), padded(text, f, w, p)};
  }

  std::wstring libcFormat(const std::string& spec, size_t firstArg) {
    const std::vector<Arg> own(args.begin() + std::ptrdiff_t(firstArg), args.end());
    std::string out;
    auto print = [&](auto... a) {
      char buffer[512];
      // The conversion is composed above from known parts, with the arguments it names.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"
      const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), a...);
#pragma clang diagnostic pop
      FUZZ_CHECK(n >= 0 && size_t(n) < sizeof buffer);
      out.assign(buffer, size_t(n));
    };
    withArgs(own, 0, print);
    return widen(out);
  }

  Piece next() {
    // A conversion that would need more arguments than there is room for becomes text.
    const int kind = in.ConsumeIntegralInRange<int>(0, 6);
    if (kind >= 3 && room() == 0) return literal();
    switch (kind) {
      case 0:
        return literal();
      case 1:
        return {L"%%", L"%"};
      case 2:
        return unknown();
      case 3:
        return integer();
      case 4:
        return floating();
      case 5:
        return character();
      default:
        return string();
    }
  }
};

void checkFormat(FuzzedDataProvider& in) {
  Composer c{in, {}, {}, {}};
  c.wideTexts.reserve(kMaxArgs);
  c.narrowTexts.reserve(kMaxArgs);
  std::wstring format, expected;
  const int pieces = in.ConsumeIntegralInRange<int>(0, 8);
  for (int i = 0; i < pieces; ++i) {
    const Piece p = c.next();
    format += p.spec;
    expected += p.expected;
  }
  // A % at the very end is copied as it stands.
  if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
    const std::wstring tail = in.ConsumeBool() ? L"%" : L"%-08.3l";
    format += tail;
    expected += tail;
  }
  AString s(L"stale");
  auto call = [&](auto... a) { s.format_impl(format.c_str(), a...); };
  withArgs(c.args, 0, call);
  const std::wstring_view got(s.astr(), size_t(s.length()));
  if (got != expected) {
    auto dump = [](const char* what, std::wstring_view w) {
      std::fprintf(stderr, "%s:", what);
      for (wchar_t ch : w) std::fprintf(stderr, ch >= 0x20 && ch < 0x7F ? " %c" : " U+%X", unsigned(ch));
      std::fprintf(stderr, "\n");
    };
    dump("format", format);
    dump("expected", expected);
    dump("got", got);
  }
  FUZZ_CHECK(got == expected);
}

void checkStrings(FuzzedDataProvider& in) {
  const std::string a8 = in.ConsumeRandomLengthString(64);
  const std::string b8 = in.ConsumeRandomLengthString(64);
  std::wstring aw, bw;
  for (char32_t c : std::u32string(a8.begin(), a8.end())) aw += wchar_t(c * 0x1F3u);
  for (unsigned char c : b8) bw += wchar_t(c | (c << 9));

  // Conversion commutes with concatenation, from UTF-32 (value by value) and from UTF-16.
  const clr::Ref<clr::String> a = clr::String::FromWide(aw), b = clr::String::FromWide(bw);
  const clr::Ref<clr::String> ab = clr::String::FromWide(aw + bw);
  FUZZ_CHECK(ab->view() == std::u16string(a->view()) + std::u16string(b->view()));
  FUZZ_CHECK(ab->get_Length() == a->get_Length() + b->get_Length());
  FUZZ_CHECK(clr::String::New(ab->view()) == ab);
  FUZZ_CHECK(clr::String::FromWide(ab->ToWide()) == ab);
  FUZZ_CHECK(clr::String::Equals(clr::String::New(a->view()), a) && a->GetHashCode() == clr::String::New(a->view())->GetHashCode());
  FUZZ_CHECK(clr::String::FromUtf8(a8)->view() == clr::String::FromUtf8(a8)->view());
  const clr::Ref<clr::String> u = clr::String::FromUtf8(a8);
  // Every index in range reads its unit; one outside throws.
  const int32_t probe = in.ConsumeIntegralInRange<int32_t>(-2, u->get_Length() + 1);
  try {
    FUZZ_CHECK(u->get_Chars(probe) == u->view()[size_t(probe)]);
    FUZZ_CHECK(probe >= 0 && probe < u->get_Length());
  } catch (const clr::ArgumentOutOfRangeException&) {
    FUZZ_CHECK(probe < 0 || probe >= u->get_Length());
  }
  FUZZ_CHECK(u->data()[u->get_Length()] == u'\0');

  // AString keeps exactly what it is given with a length, stops at a NUL without one, and
  // copies compare equal.
  const AString counted(aw.c_str(), int32_t(aw.size()));
  FUZZ_CHECK(std::wstring_view(counted.astr(), size_t(counted.length())) == aw);
  FUZZ_CHECK(counted.astr()[counted.length()] == L'\0');
  const AString terminated(aw.c_str());
  FUZZ_CHECK(std::wstring_view(terminated.astr()) == std::wstring_view(aw.c_str()));
  AString copy = counted;
  FUZZ_CHECK(copy == counted);
  copy = bw.c_str();
  FUZZ_CHECK(std::wstring_view(copy.astr()) == std::wstring_view(bw.c_str()));
  FUZZ_CHECK((copy == counted) == (std::wstring_view(bw.c_str()) == aw));
  // Concatenation through format: %s%s of both gives both.
  AString joined;
  joined.format_impl(L"%s%ls", terminated.astr(), copy.astr());
  FUZZ_CHECK(std::wstring(joined.astr()) == std::wstring(terminated.astr()) + copy.astr());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool())
    checkFormat(in);
  else
    checkStrings(in);
  return 0;
}
