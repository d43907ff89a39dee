// Narrow text entering AString (the constructor and %S) decodes as ICU decodes UTF-8: one U+FFFD
// per maximal subpart of an ill-formed sequence.
#include <basekit/AString.h>

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <random>
#include <string>

namespace {

// Both conversions run twice: first with no buffer to learn the length, then into a buffer of that
// size. The path goes through UTF-16 because that is what ICU decodes UTF-8 into.
std::wstring icuDecode(const std::string& bytes) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  u_strFromUTF8WithSub(nullptr, 0, &len, bytes.data(), int32_t(bytes.size()), 0xFFFD, nullptr, &err);
  std::u16string utf16(size_t(len), u'\0');
  // The measuring call leaves a buffer overflow error behind, and ICU functions return at once
  // when handed a failed status. Without this reset the second call would write nothing.
  err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(utf16.data(), len, &len, bytes.data(), int32_t(bytes.size()), 0xFFFD, nullptr, &err);
  // The buffer has no room for a terminator, which ICU reports as a warning; U_SUCCESS accepts
  // warnings.
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  err = U_ZERO_ERROR;
  u_strToUTF32(nullptr, 0, &len, utf16.data(), int32_t(utf16.size()), &err);
  std::u32string utf32(size_t(len), U'\0');
  err = U_ZERO_ERROR;
  u_strToUTF32(reinterpret_cast<UChar32*>(utf32.data()), len, &len, utf16.data(), int32_t(utf16.size()), &err);
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  // One wide character is made from each code point, so the comparison relies on a wchar_t that
  // can hold a full code point.
  return std::wstring(utf32.begin(), utf32.end());
}

std::wstring text(const AString& s) {
  return std::wstring(s.astr(), size_t(s.length()));
}

// Both ways narrow text enters a string.
void expectDecodedAsIcu(const std::string& bytes, const char* what) {
  const std::wstring expected = icuDecode(bytes);
  EXPECT_EQ(text(AString(bytes.c_str())), expected) << what;
  AString formatted;
  formatted.format_impl(L"%S", bytes.c_str());
  EXPECT_EQ(text(formatted), expected) << what;
}

// The bytes must contain no NUL: AString reads them as a C string and would stop there, while
// icuDecode reads the full size.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::wstring expected;
};

class AStringIllFormedUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(AStringIllFormedUtf8, OneReplacementPerMaximalSubpart) {
  const Utf8Case& c = GetParam();
  // The result is compared with the written expectation and then with ICU, so a wrong table entry
  // fails as well.
  EXPECT_EQ(text(AString(c.bytes.c_str())), c.expected);
  expectDecodedAsIcu(c.bytes, c.name);
}

// In the first case F1 80 80, E1 80 and C2 are three cut-off sequences, giving three replacements
// before the b. In ED A0 80 the second byte may not follow ED, so each of the three bytes is
// replaced singly.
INSTANTIATE_TEST_SUITE_P(
    Cases, AStringIllFormedUtf8,
    testing::Values(
        // The example of the Unicode standard, section 3.9.
        Utf8Case{"UnicodeExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                 L"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        Utf8Case{"OverlongSlash", "\xC0\xAF", L"\uFFFD\uFFFD"},
        Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"AboveMaximum", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8Case{"TruncatedFourBytes", "\xF0\x9F\x98z", L"\uFFFDz"},
        Utf8Case{"WellFormedMix", "\x24\xC2\xA2\xE2\x82\xAC\xF0\x90\x8D\x88", L"$\u00A2\u20AC\U00010348"}),
    [](const testing::TestParamInfo<Utf8Case>& i) { return std::string(i.param.name); });

TEST(AStringIllFormedUtf8, RandomBytesDecodeAsIcuDecodesThem) {
  // Mostly leads and continuations, so that broken sequences are common; no NUL, which ends the text.
  const unsigned char alphabet[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                    0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  // The fixed seed gives the same byte strings on each run with the same library, so a reported
  // round can be repeated.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
  // Length 0 is included, so the empty text is also compared.
  std::uniform_int_distribution<size_t> length(0, 24);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes;
    for (size_t n = length(rng); n > 0; --n) bytes.push_back(char(alphabet[pick(rng)]));
    expectDecodedAsIcu(bytes, "random");
    // The helper records failures without stopping, so this check ends the loop at the first bad
    // round.
    if (HasFailure()) FAIL() << "round " << round;
  }
}

}  // namespace
