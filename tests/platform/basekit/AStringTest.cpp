/*
 * Checks how AString stores, shares and formats wide text. The fixture compares the number of live
 * string blocks before and after each test, so a leaked or doubly released block shows up in
 * whichever test caused it. The tests cover construction from narrow and wide text, sharing
 * between copies, moves, and assignment from a string's own characters. Formatting runs from a
 * table of calls, followed by a refused conversion and a long result.
 */
#include <basekit/AString.h>
#include <basekit/Debug.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// Every test ends with as many string blocks as it started with.
class AStringTest : public ::testing::Test {
 protected:
  void SetUp() override { blocks = AfxLiveStringBlocks(); }
  // TearDown runs after the test body has returned, so the strings local to the body are already
  // destroyed when the blocks are counted.
  void TearDown() override { EXPECT_EQ(AfxLiveStringBlocks(), blocks); }
  int64_t blocks = 0;
};

// The length is passed on, so characters after an embedded NUL stay in the comparison.
std::wstring text(const AString& s) {
  return std::wstring(s.astr(), size_t(s.length()));
}

TEST_F(AStringTest, EmptyStringsAllocateNothingAndAreNeverNull) {
  const AString a, b(static_cast<const char*>(nullptr)), c(static_cast<const wchar_t*>(nullptr)), d("");
  // The pointer leads to real characters, but the length of 0 must still give the empty string.
  const AString e(L"abc", 0);
  for (const AString* s : {&a, &b, &c, &d, &e}) {
    ASSERT_NE(s->astr(), nullptr);
    EXPECT_EQ(s->astr()[0], L'\0');
    EXPECT_EQ(s->length(), 0);
    EXPECT_TRUE(s->empty());
    EXPECT_EQ(*s, a);
  }
  // All five strings are still alive here, so an empty string holds no block at all.
  EXPECT_EQ(AfxLiveStringBlocks(), blocks);
}

struct NarrowCase {
  const char* utf8;
  std::wstring wide;
};

class AStringNarrowTest : public AStringTest, public ::testing::WithParamInterface<NarrowCase> {};

TEST_P(AStringNarrowTest, NarrowTextIsReadAsUtf8) {
  const AString s(GetParam().utf8);
  EXPECT_EQ(text(s), GetParam().wide);
  EXPECT_EQ(s.astr()[s.length()], L'\0');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AStringNarrowTest,
    ::testing::Values(NarrowCase{"Level 1", L"Level 1"}, NarrowCase{"caf\xC3\xA9", L"caf\u00E9"},
                      NarrowCase{"\xE2\x82\xAC 5", L"\u20AC 5"},
                      NarrowCase{"\xF0\x9F\x98\x80", L"\U0001F600"},
                      // Malformed, one replacement per maximal subpart: a stray continuation, a
                      // truncated sequence, an overlong form, a surrogate.
                      NarrowCase{"a\x80z", L"a\uFFFDz"}, NarrowCase{"a\xE2\x82", L"a\uFFFD"},
                      NarrowCase{"\xC0\xAF", L"\uFFFD\uFFFD"},
                      NarrowCase{"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"}));

// The array holds five characters with a NUL at index 2. Without a length the text ends there as
// "ab"; with length 5 all of it is kept, and the two strings compare as different.
TEST_F(AStringTest, WideConstructionKeepsEmbeddedNulsOnlyWithALength) {
  const wchar_t raw[] = L"ab\0cd";
  EXPECT_EQ(text(AString(raw)), L"ab");
  const AString counted(raw, 5);
  EXPECT_EQ(counted.length(), 5);
  EXPECT_EQ(text(counted), std::wstring(raw, 5));
  EXPECT_NE(counted, AString(raw));
  EXPECT_EQ(counted, AString(raw, 5));
}

TEST_F(AStringTest, CopiesShareUntilOneChanges) {
  AString a(L"shared text");
  // The count is taken with one string alive. Two further copies leave it unchanged and point at
  // the same characters.
  const int64_t withOne = AfxLiveStringBlocks();
  AString b(a);
  AString c;
  c = b;
  EXPECT_EQ(AfxLiveStringBlocks(), withOne);
  EXPECT_EQ(b.astr(), a.astr());
  // Assigning to one sharer must detach it alone. The same holds for format_impl below, which
  // rewrites a while c still shares the old block.
  b = L"changed";
  EXPECT_EQ(text(a), L"shared text");
  EXPECT_EQ(text(b), L"changed");
  EXPECT_EQ(text(c), L"shared text");
  a.format_impl(L"%d", 5);
  EXPECT_EQ(text(c), L"shared text");
}

TEST_F(AStringTest, MoveLeavesTheSourceEmpty) {
  AString a(L"moved");
  // The characters keep their address through both moves, which shows that the block is handed
  // over and not copied.
  const wchar_t* chars = a.astr();
  AString b(std::move(a));
  EXPECT_EQ(b.astr(), chars);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the state after a move is defined
  AString c(L"old");
  c = std::move(b);
  EXPECT_EQ(c.astr(), chars);
  EXPECT_TRUE(b.empty());  // NOLINT(bugprone-use-after-move)
  // The alias turns the next assignment into a move onto itself, which must not empty the string.
  AString& same = c;
  c = std::move(same);
  EXPECT_EQ(text(c), L"moved");
}

TEST_F(AStringTest, AssignmentFromItself) {
  AString a(L"self");
  const AString& same = a;
  a = same;
  EXPECT_EQ(text(a), L"self");
  // The source lies in the block that is being replaced, so the old characters have to stay
  // readable until the new text is built.
  a = a.astr() + 1;  // from its own characters
  EXPECT_EQ(text(a), L"elf");
  // The argument points into the string being written, so the result must be complete before the
  // old contents are given up.
  a.format_impl(L"<%s>", a.astr());
  EXPECT_EQ(text(a), L"<elf>");
}

// Each case holds a whole call, because the number and types of the arguments differ from row to
// row.
struct FormatCase {
  std::wstring expected;
  std::function<void(AString&)> format;
};

class AStringFormatTest : public AStringTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AStringFormatTest, FormatsWithWideConventions) {
  // The earlier contents show that formatting replaces the text and does not append to it. The
  // empty format must therefore leave an empty string.
  AString s(L"previous contents");
  GetParam().format(s);
  EXPECT_EQ(text(s), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conversions, AStringFormatTest, ::testing::Values(
    FormatCase{L"Level 3 of 7", [](AString& s) { s.format_impl(L"%s %d of %i", L"Level", 3, 7); }},
    FormatCase{L"narrow caf\u00E9|wide", [](AString& s) { s.format_impl(L"%S|%ls", "narrow caf\xC3\xA9", L"wide"); }},
    FormatCase{L"h:narrow", [](AString& s) { s.format_impl(L"h:%hs", "narrow"); }},
    FormatCase{L"100%", [](AString& s) { s.format_impl(L"%d%%", 100); }},
    FormatCase{L"-2147483648 4294967295 ff FF", [](AString& s) {
      s.format_impl(L"%d %u %x %X", INT_MIN, UINT_MAX, 255, 255); }},
    FormatCase{L"-9223372036854775808 9223372036854775807 -1", [](AString& s) {
      s.format_impl(L"%lld %I64d %ld", INT64_MIN, INT64_MAX, -1L); }},
    FormatCase{L"[   42][42   ][00042][+42][ 0x2a]", [](AString& s) {
      // Each conversion fills a width of 5: padded left, padded right, with zeros, and last with
      // the 0x prefix counted in the width. The plain plus sign has no width and gives +42.
      s.format_impl(L"[%5d][%-5d][%05d][%+d][%#5x]", 42, 42, 42, 42, 42); }},
    FormatCase{L"[  abc][abc  ][ab][  abc]", [](AString& s) {
      // The precision in %.2s cuts "abc" to "ab", and %*s takes its width of 5 from the argument
      // before the text.
      s.format_impl(L"[%5s][%-5s][%.2s][%*s]", L"abc", L"abc", L"abc", 5, L"abc"); }},
    FormatCase{L"[a][b][\u00E9]", [](AString& s) { s.format_impl(L"[%c][%C][%lc]", L'a', 'b', L'\u00E9'); }},
    FormatCase{L"3.14 2.500000e+00 0.1", [](AString& s) { s.format_impl(L"%.2f %e %g", 3.14159, 2.5, 0.1); }},
    FormatCase{L"(null)", [](AString& s) { s.format_impl(L"%s", static_cast<const wchar_t*>(nullptr)); }},
    FormatCase{L"00000000000000FF", [](AString& s) { s.format_impl(L"%p", reinterpret_cast<void*>(0xff)); }},
    FormatCase{L"%q stays, trailing %", [](AString& s) { s.format_impl(L"%q stays, trailing %"); }},
    FormatCase{L"", [](AString& s) { s.format_impl(L""); }},
    FormatCase{L"Exception caught from managed method Foo::Bar <Oops> <at line 3>", [](AString& s) {
      // Here the format itself is narrow text, but %s still takes wide arguments.
      s.format("Exception caught from managed method %s::%s <%s> <%s>", L"Foo", L"Bar", L"Oops", L"at line 3"); }}));
// clang-format on

// The C library refuses the precision: the refusal is reported and the rest is still formatted.
TEST_F(AStringTest, RefusedConversionIsReportedAndTheRestKept) {
  DbgCapture capture;
  AString s(L"previous contents");
  // The refused conversion leaves nothing between the brackets. Its arguments must still be
  // consumed, or the last %d would not print 2.
  s.format_impl(L"before %d [%.*f] after %d", 1, INT_MAX, 1.0, 2);
  EXPECT_EQ(text(s), L"before 1 [] after 2");
  const auto reports = capture.reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, DbgReport::kCrash);
  EXPECT_NE(reports[0].path.find(L"AString"), std::wstring::npos);
}

TEST_F(AStringTest, LongOutput) {
  AString s;
  const std::wstring word(300, L'x');
  s.format_impl(L"%s|%s|%400d", word.c_str(), word.c_str(), 1);
  // The total is 1002 characters. The number is right-aligned in its width of 400, so its digit is
  // the very last character.
  EXPECT_EQ(s.length(), 300 + 1 + 300 + 1 + 400);
  EXPECT_EQ(s.astr()[s.length() - 1], L'1');
}

}  // namespace
