/*
 * Checks where debug reports go: a live DbgCapture records what dbgCrash and dbgWarn send, while a
 * crash report made without one is written to standard error. Each test reads its capture back
 * through reports(), and a capture must end before the next is made, because a second one
 * alongside it throws.
 */
#include <basekit/Debug.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(DebugTest, AssertionLineIsFormattedWithTheWidePath) {
  DbgCapture capture;
  dbgCrash("Assertion failed: line %d of %s\n", 42, L"C:\\src\\tnallc\u00E9.h");
  const auto reports = capture.reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, DbgReport::kCrash);
  EXPECT_EQ(reports[0].line, 42);
  EXPECT_EQ(reports[0].path, L"C:\\src\\tnallc\u00E9.h");
  EXPECT_EQ(reports[0].text, L"Assertion failed: line 42 of C:\\src\\tnallc\u00E9.h\n");
}

TEST(DebugTest, WithoutCaptureReportsGoToStandardError) {
  ::testing::internal::CaptureStderr();
  dbgCrash("Assertion failed: line %d of %s\n", 7, L"caf\u00E9.h");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The wide character U+00E9 is written as its two UTF-8 bytes, C3 A9.
  EXPECT_EQ(err, "Assertion failed: line 7 of caf\xC3\xA9.h\n");
}

TEST(DebugTest, WarningsAreSuppressedByKeyOnlyAfterTheFirst) {
  DbgCapture capture;
  for (int i = 0; i < 2; ++i) {
    dbgWarn(10, L"a.cpp", L"never suppressed", L"author", L"date", 8, getDbgWarnDontSuppress(), -1, false,
            L"");
    // Only this warning has a key that can be suppressed, so it is missing from the second round:
    // three messages, then two.
    dbgWarn(11, L"a.cpp", L"keyed", nullptr, nullptr, 1, L"DebugTest.keyed", 0, true, nullptr);
    dbgWarn(12, L"a.cpp", L"unkeyed", nullptr, nullptr, 1, nullptr, 0, false, nullptr);
  }
  std::vector<std::wstring> messages;
  for (const DbgReport& r : capture.reports()) {
    EXPECT_EQ(r.kind, DbgReport::kWarn);
    messages.push_back(r.text);
  }
  EXPECT_EQ(messages, (std::vector<std::wstring>{L"never suppressed", L"keyed", L"unkeyed",
                                                 L"never suppressed", L"unkeyed"}));
}

TEST(DebugTest, CapturesDoNotNestAndStartEmpty) {
  {
    // The inner scope ends this capture, so that the one below can be made and must not inherit
    // its report.
    DbgCapture capture;
    EXPECT_THROW(DbgCapture second, std::logic_error);
    dbgCrash("%d", 1, L"");
    EXPECT_EQ(capture.reports().size(), 1u);
  }
  DbgCapture again;
  EXPECT_TRUE(again.reports().empty());
}

}  // namespace
