/*
 * Checks how the string type converts between UTF-16, UTF-8 and wide characters, mostly by passing
 * the same input through ICU and comparing the two results. Small helpers wrap the ICU calls and
 * turn std::wstring into std::u32string and back. Parameterized suites feed them whole Unicode
 * planes, lone surrogates and ill-formed bytes, and a seeded random test adds mixed sequences. The
 * remaining tests use fixed literals for embedded NULs, index checks, equality, null handling and
 * stream output.
 */
#include <clr/Exception.h>
#include <clr/String.h>

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clr::Ref;
using clr::String;

// Works in two passes, as the other ICU helpers do: the first call has no buffer and only stores
// the needed length in len, the second fills a string of that size. The conversion is strict, so a
// surrogate in the input makes ICU report an error and the expectation fails.
std::u16string icuFromUtf32(const std::u32string& s) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  u_strFromUTF32(nullptr, 0, &len, reinterpret_cast<const UChar32*>(s.data()), static_cast<int32_t>(s.size()),
                 &err);
  std::u16string out(static_cast<size_t>(len), u'\0');
  // The measuring call leaves a buffer overflow error here whenever the length is above zero, and
  // ICU functions return at once when handed a failed code. Without this reset the second call
  // would write nothing.
  err = U_ZERO_ERROR;
  u_strFromUTF32(out.data(), len, &len, reinterpret_cast<const UChar32*>(s.data()),
                 static_cast<int32_t>(s.size()), &err);
  // The buffer has no room for a terminator, so ICU sets a "not terminated" warning. U_SUCCESS
  // accepts warnings and refuses only errors.
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  return out;
}

// Strict as well: an unpaired surrogate is an error here, so it suits well-formed text only. The
// lone surrogate cases spell out their wide form by hand instead.
std::u32string icuToUtf32(const std::u16string& s) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  u_strToUTF32(nullptr, 0, &len, s.data(), static_cast<int32_t>(s.size()), &err);
  std::u32string out(static_cast<size_t>(len), U'\0');
  err = U_ZERO_ERROR;
  u_strToUTF32(reinterpret_cast<UChar32*>(out.data()), len, &len, s.data(), static_cast<int32_t>(s.size()),
               &err);
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  return out;
}

// Lone surrogates become U+FFFD, which is what String::ToUtf8 promises.
std::string icuToUtf8(const std::u16string& s) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  // The substitute 0xFFFD keeps ICU from failing on an unpaired surrogate. The nullptr after it
  // means that the number of substitutions is not wanted.
  u_strToUTF8WithSub(nullptr, 0, &len, s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
  std::string out(static_cast<size_t>(len), '\0');
  err = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), len, &len, s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  return out;
}

// Malformed bytes decode to U+FFFD rather than to an error, which lets this serve as the reference
// for ill-formed input.
std::u16string icuFromUtf8(const std::string& s) {
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = 0;
  u_strFromUTF8WithSub(nullptr, 0, &len, s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
  std::u16string out(static_cast<size_t>(len), u'\0');
  err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), len, &len, s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr,
                       &err);
  EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
  return out;
}

// Copies one code point into one wchar_t, so it relies on a 32-bit wchar_t; a 16-bit one would cut
// off values above 0xFFFF.
std::wstring toWide(const std::u32string& s) {
  return std::wstring(s.begin(), s.end());
}
std::u32string fromWide(const std::wstring& s) {
  std::u32string out;
  for (wchar_t w : s) out.push_back(static_cast<char32_t>(w));
  return out;
}

// Every scalar value of one plane (the BMP without its surrogates), NUL included.
std::u32string planeCodePoints(uint32_t plane) {
  std::u32string s;
  // Plane 1 runs from 0x10000 to 0x1FFFF, and plane 16 ends at 0x10FFFF, the last code point.
  for (uint32_t cp = plane << 16; cp <= ((plane << 16) | 0xFFFF); ++cp) {
    // Surrogates are not scalar values and the strict ICU conversions reject them. The condition
    // can match in plane 0 only.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    s.push_back(static_cast<char32_t>(cp));
  }
  return s;
}

class EveryCodePoint : public testing::TestWithParam<uint32_t> {};

// The UTF-16 made by ICU is the common reference: both wide directions are compared with it first,
// then both UTF-8 directions. The comparisons sit inside EXPECT_TRUE, so a failure does not print
// strings of up to 65,536 code points.
TEST_P(EveryCodePoint, AgreesWithIcuInEveryForm) {
  const std::u32string utf32 = planeCodePoints(GetParam());
  const std::u16string utf16 = icuFromUtf32(utf32);

  EXPECT_TRUE(String::FromWide(toWide(utf32))->view() == utf16);
  const std::u32string wide = fromWide(String::New(utf16)->ToWide());
  EXPECT_TRUE(wide == icuToUtf32(utf16));
  EXPECT_TRUE(wide == utf32);

  const std::string utf8 = String::New(utf16)->ToUtf8();
  EXPECT_TRUE(utf8 == icuToUtf8(utf16));
  EXPECT_TRUE(String::FromUtf8(utf8)->view() == icuFromUtf8(utf8));
  EXPECT_TRUE(String::FromUtf8(utf8)->view() == utf16);
}

// The end of Range is exclusive, so the parameter takes the plane numbers 0 to 16.
INSTANTIATE_TEST_SUITE_P(Planes, EveryCodePoint, testing::Range(0u, 17u));

struct LoneSurrogateCase {
  const char* name;
  std::u16string utf16;
  std::u32string wide;  // the surrogate keeps its own value
};

class LoneSurrogates : public testing::TestWithParam<LoneSurrogateCase> {};

// A surrogate without a partner must pass through ToWide as a single wide value and come back from
// FromWide unchanged, with no replacement on the way.
TEST_P(LoneSurrogates, SurviveTheWideRoundTrip) {
  const auto& c = GetParam();
  const Ref<String> s = String::New(c.utf16);
  const std::wstring wide = s->ToWide();
  EXPECT_TRUE(fromWide(wide) == c.wide);
  EXPECT_TRUE(String::FromWide(wide)->view() == c.utf16);
}

TEST_P(LoneSurrogates, BecomeReplacementCharactersInUtf8) {
  const auto& c = GetParam();
  EXPECT_EQ(String::New(c.utf16)->ToUtf8(), icuToUtf8(c.utf16));
}

// In HighBeforePair the first D800 is followed by another high surrogate and stays alone, while
// D83D DE00 combine to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. SplitByNul passes the length 3
// explicitly, since a constructor taking only the pointer would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoneSurrogates,
    testing::Values(LoneSurrogateCase{"High", u"\xD800", U"\xD800"},
                    LoneSurrogateCase{"Low", u"\xDFFF", U"\xDFFF"},
                    LoneSurrogateCase{"LowBetweenLetters", u"a\xDC00z", U"a\xDC00z"},
                    LoneSurrogateCase{"HighAtEnd", u"ab\xDBFF", U"ab\xDBFF"},
                    LoneSurrogateCase{"ReversedPair", u"\xDC00\xD800", U"\xDC00\xD800"},
                    LoneSurrogateCase{"HighBeforePair", u"\xD800\xD83D\xDE00", U"\xD800\U0001F600"},
                    LoneSurrogateCase{"PairBeforeLow", u"\xD83D\xDE00\xDE00", U"\U0001F600\xDE00"},
                    LoneSurrogateCase{"SplitByNul", std::u16string(u"\xD800\0\xDC00", 3),
                                      std::u32string(U"\xD800\0\xDC00", 3)}),
    [](const testing::TestParamInfo<LoneSurrogateCase>& i) { return std::string(i.param.name); });

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u16string expected;
};

class IllFormedUtf8 : public testing::TestWithParam<Utf8Case> {};

// Compares with a handwritten expectation as well as with ICU, so a wrong expectation in the table
// shows up too.
TEST_P(IllFormedUtf8, OneReplacementPerMaximalSubpart) {
  const auto& c = GetParam();
  const std::u16string decoded(String::FromUtf8(c.bytes)->view());
  EXPECT_TRUE(decoded == c.expected);
  EXPECT_TRUE(decoded == icuFromUtf8(c.bytes));
}

// In the first case F1 80 80, E1 80 and C2 are each a cut-off start of a sequence and give one
// U+FFFD apiece, while the stray 80, 80 and BF give one each. E0 must be followed by A0 to BF, so
// in E0 80 AF no two bytes belong together and three replacements result. Literals are split
// before b, c and d because a hex escape would swallow those letters as digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, IllFormedUtf8,
    testing::Values(
        // The example of the Unicode standard, section 3.9.
        Utf8Case{"UnicodeExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                 u"a\xFFFD\xFFFD\xFFFD"
                 u"b\xFFFD"
                 u"c\xFFFD\xFFFD"
                 u"d"},
        Utf8Case{"OverlongSlash", "\xC0\xAF", u"\xFFFD\xFFFD"},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},
        Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
        Utf8Case{"AboveMaximum", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
        Utf8Case{"NeverALead", "\xF5\xFF\xFE", u"\xFFFD\xFFFD\xFFFD"},
        Utf8Case{"TruncatedAtEnd", "x\xE2\x82", u"x\xFFFD"},
        Utf8Case{"TruncatedFourBytes", "\xF0\x9F\x98z",
                 u"\xFFFD"
                 u"z"},
        Utf8Case{"LoneContinuation", "\x80", u"\xFFFD"},
        Utf8Case{"WellFormedMix", "\x24\xC2\xA2\xE2\x82\xAC\xF0\x90\x8D\x88", u"$\u00A2\u20AC\U00010348"}),
    [](const testing::TestParamInfo<Utf8Case>& i) { return std::string(i.param.name); });

TEST(IllFormedUtf8, RandomBytesDecodeAsIcuDecodesThem) {
  // Bytes drawn mostly from leads and continuations, so that broken sequences are common.
  const unsigned char alphabet[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                    0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
                                    0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  // The constant seed repeats the same strings on each run with the same standard library, so the
  // round number in a failure message is enough to find the input again.
  std::mt19937 rng(20240611);
  // Both bounds are inclusive, hence the minus one. The length below can be 0, which covers empty
  // input too.
  std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
  std::uniform_int_distribution<size_t> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    for (size_t n = length(rng); n > 0; --n) bytes.push_back(static_cast<char>(alphabet[pick(rng)]));
    const std::u16string decoded(String::FromUtf8(bytes)->view());
    ASSERT_TRUE(decoded == icuFromUtf8(bytes)) << "round " << round;
  }
}

TEST(String, EmbeddedNulIsKeptEverywhere) {
  const Ref<String> s = String::FromUtf8(std::string_view("a\0b", 3));
  ASSERT_EQ(s->get_Length(), 3);
  EXPECT_EQ(s->get_Chars(1), u'\0');
  EXPECT_EQ(s->ToUtf8(), std::string("a\0b", 3));
  EXPECT_EQ(s->ToWide(), std::wstring(L"a\0b", 3));
  EXPECT_EQ(String::FromWide(std::wstring_view(L"a\0b", 3))->get_Length(), 3);
  // One past the last character there must be a terminator, although the length does not count it.
  EXPECT_EQ(s->data()[3], u'\0');
  // Would be true if the comparison stopped at the first NUL.
  EXPECT_FALSE(String::Equals(s, clr::str("a")));
}

TEST(String, WideValuesThatAreNoCodePointBecomeReplacementCharacters) {
  // 0x110000 is one above the last code point, and -1 has all bits set; each must give exactly one
  // U+FFFD.
  const std::wstring wide{L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1), L'b'};
  EXPECT_TRUE(String::FromWide(wide)->view() ==
              u"a\xFFFD\xFFFD"
              u"b");
}

TEST(String, CharsOutsideTheStringAreRejected) {
  const Ref<String> s = clr::str("abc");
  EXPECT_EQ(s->get_Chars(2), u'c');
  // Takes the nearest invalid index on each side, then the extremes of the type.
  for (int32_t index : {-1, 3, INT32_MIN, INT32_MAX}) {
    try {
      s->get_Chars(index);
      // Records the failure without leaving the loop, so the remaining indexes are still tried.
      ADD_FAILURE() << "index " << index << " was accepted";
    } catch (const clr::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.get_ParamName(), clr::str("index"));
    }
  }
  EXPECT_THROW(String::Empty()->get_Chars(0), clr::ArgumentOutOfRangeException);
}

TEST(String, EqualityAndHashAreByValue) {
  const Ref<String> a = clr::str("Level 1");
  const Ref<String> b = String::New(u"Level 1");
  // Two separate objects are needed; otherwise the checks below could pass by identity alone.
  ASSERT_NE(a.get(), b.get());
  EXPECT_TRUE(a->Equals(Ref<clr::Object>(b)));
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_TRUE(a == b);

  EXPECT_FALSE(a->Equals(Ref<clr::Object>(clr::str("Level 2"))));
  EXPECT_FALSE(a->Equals(nullptr));
  EXPECT_FALSE(a->Equals(clr::gcnew<clr::Object>()));
  EXPECT_NE(a->GetHashCode(), clr::str("Level 2")->GetHashCode());
}

TEST(String, NullAndEmptyDiffer) {
  const Ref<String> null;
  EXPECT_TRUE(String::Equals(null, nullptr));
  EXPECT_FALSE(String::Equals(null, String::Empty()));
  EXPECT_FALSE(String::Equals(String::Empty(), null));
  EXPECT_TRUE(String::Equals(String::Empty(), clr::str("")));
  EXPECT_TRUE(String::IsNullOrEmpty(null));
  EXPECT_TRUE(String::IsNullOrEmpty(String::Empty()));
  EXPECT_FALSE(String::IsNullOrEmpty(clr::str(" ")));
  // Both calls must return the same object, not just equal ones.
  EXPECT_EQ(String::Empty().get(), String::Empty().get());
}

TEST(String, PrintsUtf8OrNull) {
  std::ostringstream os;
  // The literal is split because the e after \x9F would be read as another hex digit. The lone
  // surrogate prints as EF BF BD, the UTF-8 form of U+FFFD.
  os << clr::str(
            "Gr\xC3\xBC\xC3\x9F"
            "e")
     << '|' << Ref<String>() << '|' << String::New(u"\xD800");
  EXPECT_EQ(os.str(),
            "Gr\xC3\xBC\xC3\x9F"
            "e|(null)|\xEF\xBF\xBD");
}

}  // namespace
