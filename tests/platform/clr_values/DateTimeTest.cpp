/*
 * Checks calendar arithmetic, range errors, clock reading and local-time conversion of `DateTime`
 * against the C library and fixed tables. Expected values are 100 ns ticks counted from
 * 0001-01-01, so results of the C library, which counts seconds from 1970, are shifted by the
 * epoch and scaled before comparing. The conversion tests also depend on the process-wide `TZ`
 * variable: a fixture sets it before the body and puts it back afterwards. Tests that touch the
 * zone must therefore keep that pairing and must not run beside other threads that read the
 * environment.
 */
#include <clr/DateTime.h>
#include <clr/Exception.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using clr::DateTime;
using clr::DateTimeKind;

constexpr int64_t kSecond = DateTime::TicksPerSecond;
// The division leaves no remainder: 621355968000000000 / 10000000 = 62135596800 seconds, so
// scaling back up loses nothing.
constexpr int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / kSecond;

// The C library's proleptic Gregorian calendar as the oracle for dates.
int64_t ticksByTimegm(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // Years count from 1900 and months from 0, while days count from 1, so year 1 becomes -1899 and
  // January becomes 0. Fields past their range are allowed: callers pass month 13 or 29 February
  // of a common year and rely on timegm to carry them over.
  tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // The epoch shift comes before the scaling: timegm is negative for dates before 1970, and for
  // 0001-01-01 it gives -62135596800, which the shift turns into tick 0.
  return (static_cast<int64_t>(timegm(&t)) + kUnixEpochSeconds) * kSecond;
}

TEST(DateTime, UnixEpoch) {
  EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).get_Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).get_Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(1, 1, 1).get_Ticks(), 0);
  // 999 ms are 9990000 ticks; 9999 more make 9999999, the last tick of the last second. One more
  // would leave the range.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MaxValue.get_Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime().get_Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, FirstAndLastDayOfEveryMonthMatchTheCLibrary) {
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // The day after the last is the first of the next month; timegm normalizes it.
      const int64_t next = ticksByTimegm(year, month + 1, 1);
      // No month is shorter than 28 days, so the search starts there. In February 2023 day 29
      // normalizes to 1 March, which equals `next`, and `last` stays 28; in 2024 day 29 is still
      // below `next` and day 30 is not, giving 29. For December, month 13 becomes January of the
      // following year.
      int last = 28;
      while (last < 31 && ticksByTimegm(year, month, last + 1) < next) ++last;
      ASSERT_EQ(DateTime(year, month, 1).get_Ticks(), ticksByTimegm(year, month, 1)) << year << "-" << month;
      ASSERT_EQ(DateTime(year, month, last, 23, 59, 59).get_Ticks(),
                ticksByTimegm(year, month, last, 23, 59, 59))
          << year << "-" << month;
      // The first day past the month must be refused, not carried into the next month as timegm
      // does.
      ASSERT_THROW(DateTime(year, month, last + 1), clr::ArgumentOutOfRangeException) << year << "-" << month;
    }
  }
}

TEST(DateTime, MillisecondsAndKindAreKept) {
  const DateTime d(2024, 2, 29, 13, 14, 15, 678, DateTimeKind::Local);
  // A millisecond is 10000 ticks, so the 678 ms add 6780000 to the whole second.
  EXPECT_EQ(d.get_Ticks(), ticksByTimegm(2024, 2, 29, 13, 14, 15) + 678 * 10000);
  EXPECT_EQ(d.get_Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc).get_Kind(), DateTimeKind::Utc);
}

// One rejected combination of constructor arguments. A single field is wrong in each row, so the
// exception can come from no other field.
struct BadDate {
  const char* name;
  int year, month, day, hour, minute, second, millisecond;
  const char* paramName;  // null where the runtime names none
};

class DateOutOfRange : public testing::TestWithParam<BadDate> {};

// Only the range exception is caught; another type escapes the body and fails the test. `FAIL` is
// reached just when the constructor accepts the values.
TEST_P(DateOutOfRange, Throws) {
  const auto& c = GetParam();
  try {
    DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    FAIL() << "accepted";
  } catch (const clr::ArgumentOutOfRangeException& e) {
    if (c.paramName) {
      EXPECT_EQ(e.get_ParamName(), clr::str(c.paramName));
    } else {
      EXPECT_FALSE(e.get_ParamName());
    }
  }
}

// The leap-year rows cover the century rule: 1900 is divisible by 100 but not by 400, so it has no
// 29 February, while 2000 is divisible by 400 and first fails at day 30. The row names become part
// of the test names, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, DateOutOfRange,
                         testing::Values(BadDate{"YearZero", 0, 1, 1, 0, 0, 0, 0, nullptr},
                                         BadDate{"Year10000", 10000, 1, 1, 0, 0, 0, 0, nullptr},
                                         BadDate{"MonthZero", 2023, 0, 1, 0, 0, 0, 0, nullptr},
                                         BadDate{"Month13", 2023, 13, 1, 0, 0, 0, 0, nullptr},
                                         BadDate{"DayZero", 2023, 1, 0, 0, 0, 0, 0, nullptr},
                                         BadDate{"April31", 2023, 4, 31, 0, 0, 0, 0, nullptr},
                                         BadDate{"Feb29CommonYear", 2023, 2, 29, 0, 0, 0, 0, nullptr},
                                         BadDate{"Feb29Century", 1900, 2, 29, 0, 0, 0, 0, nullptr},
                                         BadDate{"Feb30LeapYear", 2000, 2, 30, 0, 0, 0, 0, nullptr},
                                         BadDate{"Hour24", 2023, 1, 1, 24, 0, 0, 0, nullptr},
                                         BadDate{"MinuteNegative", 2023, 1, 1, 0, -1, 0, 0, nullptr},
                                         BadDate{"Second60", 2023, 1, 1, 0, 0, 60, 0, nullptr},
                                         BadDate{"Millisecond1000", 2023, 1, 1, 0, 0, 0, 1000, "millisecond"},
                                         BadDate{"MillisecondNegative", 2023, 1, 1, 0, 0, 0, -1,
                                                 "millisecond"}),
                         [](const testing::TestParamInfo<BadDate>& i) { return std::string(i.param.name); });

TEST(DateTime, TicksAndKindAreChecked) {
  EXPECT_NO_THROW(DateTime(DateTime::MaxValue.get_Ticks(), DateTimeKind::Utc));
  // The first two values lie one tick outside either end of the range, the last two at the ends of
  // the 64-bit type.
  for (int64_t ticks : {int64_t{-1}, DateTime::MaxValue.get_Ticks() + 1, INT64_MIN, INT64_MAX}) {
    try {
      DateTime d(ticks);
      ADD_FAILURE() << ticks << " accepted";
    } catch (const clr::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.get_ParamName(), clr::str("ticks"));
    }
  }
  try {
    // Tick 0 is valid, so only the kind can be at fault.
    DateTime d(0, static_cast<DateTimeKind>(3));
    ADD_FAILURE() << "kind 3 accepted";
  } catch (const clr::ArgumentOutOfRangeException&) {
    // This handler has to stand before the one for `ArgumentException`: handlers are tried in
    // order, and the more general one would also take a derived range error and hide the
    // difference.
    ADD_FAILURE() << "a bad kind is no range error";
  } catch (const clr::ArgumentException& e) {
    EXPECT_EQ(e.get_ParamName(), clr::str("kind"));
  }
}

TEST(DateTime, AddTicksStaysInRange) {
  const DateTime d(2000, 1, 1, DateTimeKind::Local);
  EXPECT_EQ(d.AddTicks(-1).get_Ticks(), d.get_Ticks() - 1);
  EXPECT_EQ(d.AddTicks(-1).get_Kind(), DateTimeKind::Local);
  // The widest legal steps: the whole range in one addition, upwards and then downwards, landing
  // exactly on the other end.
  EXPECT_EQ(DateTime::MinValue.AddTicks(DateTime::MaxValue.get_Ticks()), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MaxValue.AddTicks(-DateTime::MaxValue.get_Ticks()), DateTime::MinValue);
  // The first two pairs step one tick over an end. Adding INT64_MAX to a date in 2000 exceeds 64
  // bits, so the range has to be checked without first forming the sum; with INT64_MIN the sum
  // fits but is far below zero.
  for (auto [from, by] :
       {std::pair{DateTime::MaxValue, int64_t{1}}, std::pair{DateTime::MinValue, int64_t{-1}},
        std::pair{d, INT64_MAX}, std::pair{d, INT64_MIN}}) {
    try {
      (void)from.AddTicks(by);
      ADD_FAILURE() << by << " accepted";
    } catch (const clr::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.get_ParamName(), clr::str("value"));
    }
  }
}

// Equality and order look at ticks alone. The sweep further down relies on this when it compares a
// converted value with its starting point.
TEST(DateTime, ComparisonIgnoresKind) {
  const DateTime utc(1000, DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime(1000, DateTimeKind::Local));
  EXPECT_LT(utc, DateTime(1001));
  EXPECT_GT(utc, DateTime(999, DateTimeKind::Utc));
}

// The bounds come from the same clock at full precision: time() reads a coarse clock, which can
// still show the last second a few milliseconds into the next.
int64_t realtimeTicks() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  // Nanoseconds are cut down to whole ticks: 999999999 / 100 = 9999999, still inside the same
  // second.
  return (int64_t{t.tv_sec} + kUnixEpochSeconds) * kSecond + t.tv_nsec / 100;
}

TEST(DateTime, UtcNowReadsTheSystemClock) {
  // Two readings enclose the call, so the test needs no tolerance, however long the call takes.
  const int64_t before = realtimeTicks();
  const DateTime now = DateTime::UtcNow();
  const int64_t after = realtimeTicks();
  EXPECT_EQ(now.get_Kind(), DateTimeKind::Utc);
  EXPECT_GE(now.get_Ticks(), before);
  EXPECT_LE(now.get_Ticks(), after);
}

// Local-time conversions under a chosen zone. The zone database may be missing; the POSIX
// rules that stand in for it give the same offsets for the dates tested here.
struct Zone {
  const char* name;
  const char* database;
  const char* posix;
};

// POSIX offsets count westwards, so `JST-9` is nine hours ahead of UTC and `EST5EDT` five behind.
// `M3.5.0` is the last Sunday of March and `M11.1.0` the first Sunday of November; a change
// happens at 02:00 local time unless a suffix such as `/3` says otherwise.
constexpr Zone kTokyo{"Tokyo", "Asia/Tokyo", "JST-9"};
constexpr Zone kBerlin{"Berlin", "Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"};
constexpr Zone kNewYork{"NewYork", "America/New_York", "EST5EDT,M3.2.0,M11.1.0"};

// Switches the zone of the whole process and restores it. Each `enter` needs one `leave`, since a
// second `enter` would overwrite the saved setting with the test's own.
class TimeZoneTest {
 protected:
  void enter(const Zone& zone) {
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // below. The optional stays empty if `TZ` was not set.
    if (const char* old = std::getenv("TZ")) m_saved = old;
    const bool haveDatabase =
        std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone.database);
    // The choice is made here because the C library reports no error for a zone name it can't
    // find; it would go on with UTC.
    setenv("TZ", haveDatabase ? zone.database : zone.posix, 1);
    tzset();
  }
  void leave() {
    if (m_saved) {
      setenv("TZ", m_saved->c_str(), 1);
    } else {
      // Unset and empty differ: an empty `TZ` means UTC, an unset one the system's default zone.
      unsetenv("TZ");
    }
    // localtime_r need not look at `TZ` again by itself, so the change is made effective here.
    tzset();
  }

 private:
  std::optional<std::string> m_saved;
};

// A local reading and the universal time expected for it under `zone`. Only the ticks of `utc` are
// compared; the kind of the result is checked separately.
struct LocalCase {
  const char* name;
  const Zone* zone;
  DateTime local;
  DateTime utc;
};

class ToUniversalTime : public testing::TestWithParam<LocalCase>, protected TimeZoneTest {
 protected:
  void SetUp() override { enter(*GetParam().zone); }
  void TearDown() override { leave(); }
};

TEST_P(ToUniversalTime, AppliesTheZoneOffset) {
  const auto& c = GetParam();
  const DateTime utc = c.local.ToUniversalTime();
  EXPECT_EQ(utc.get_Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.get_Ticks(), c.utc.get_Ticks())
      << "off by " << (utc.get_Ticks() - c.utc.get_Ticks()) / kSecond << " s";
}

constexpr auto L = DateTimeKind::Local;
constexpr auto U = DateTimeKind::Utc;

// The rows sit on both sides of each clock change. In Berlin 02:30 on 26 March 2023 does not
// exist; read at the winter offset of one hour it gives 01:30 UTC, later than the 01:00 UTC of
// 03:00 summer time. On 29 October 02:30 occurs twice, as 00:30 and 01:30 UTC, and the later,
// standard one is expected. For the clamped rows, Tokyo would go nine hours below tick 0 and New
// York five hours above the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToUniversalTime,
    testing::Values(LocalCase{"TokyoEpochMidnight", &kTokyo, DateTime(1970, 1, 1, L),
                              DateTime(1969, 12, 31, 15, 0, 0, U)},
                    LocalCase{"TokyoSummer", &kTokyo, DateTime(2023, 7, 1, 12, 0, 0, L),
                              DateTime(2023, 7, 1, 3, 0, 0, U)},
                    LocalCase{"TokyoUnspecifiedIsLocal", &kTokyo, DateTime(2023, 7, 1, 12, 0, 0),
                              DateTime(2023, 7, 1, 3, 0, 0, U)},
                    LocalCase{"TokyoFractionKept", &kTokyo,
                              DateTime(2023, 7, 1, 12, 0, 0, L).AddTicks(1234567),
                              DateTime(2023, 7, 1, 3, 0, 0, U).AddTicks(1234567)},
                    LocalCase{"BerlinWinter", &kBerlin, DateTime(2023, 1, 15, 12, 0, 0, L),
                              DateTime(2023, 1, 15, 11, 0, 0, U)},
                    LocalCase{"BerlinSummer", &kBerlin, DateTime(2023, 7, 15, 12, 0, 0, L),
                              DateTime(2023, 7, 15, 10, 0, 0, U)},
                    LocalCase{"BerlinBeforeSpringGap", &kBerlin, DateTime(2023, 3, 26, 1, 59, 59, L),
                              DateTime(2023, 3, 26, 0, 59, 59, U)},
                    LocalCase{"BerlinInSpringGapReadAsStandard", &kBerlin, DateTime(2023, 3, 26, 2, 30, 0, L),
                              DateTime(2023, 3, 26, 1, 30, 0, U)},
                    LocalCase{"BerlinAfterSpringGap", &kBerlin, DateTime(2023, 3, 26, 3, 0, 0, L),
                              DateTime(2023, 3, 26, 1, 0, 0, U)},
                    LocalCase{"BerlinRepeatedHourReadAsStandard", &kBerlin,
                              DateTime(2023, 10, 29, 2, 30, 0, L), DateTime(2023, 10, 29, 1, 30, 0, U)},
                    LocalCase{"BerlinBeforeRepeatedHour", &kBerlin, DateTime(2023, 10, 29, 1, 59, 59, L),
                              DateTime(2023, 10, 28, 23, 59, 59, U)},
                    LocalCase{"NewYorkEpochMidnight", &kNewYork, DateTime(1970, 1, 1, L),
                              DateTime(1970, 1, 1, 5, 0, 0, U)},
                    LocalCase{"NewYorkSummer", &kNewYork, DateTime(2023, 7, 4, 12, 0, 0, L),
                              DateTime(2023, 7, 4, 16, 0, 0, U)},
                    LocalCase{"NewYorkWinter", &kNewYork, DateTime(2023, 12, 25, 12, 0, 0, L),
                              DateTime(2023, 12, 25, 17, 0, 0, U)},
                    LocalCase{"NewYorkInSpringGapReadAsStandard", &kNewYork,
                              DateTime(2023, 3, 12, 2, 30, 0, L), DateTime(2023, 3, 12, 7, 30, 0, U)},
                    LocalCase{"NewYorkRepeatedHourReadAsStandard", &kNewYork,
                              DateTime(2023, 11, 5, 1, 30, 0, L), DateTime(2023, 11, 5, 6, 30, 0, U)},
                    LocalCase{"NewYorkBeforeRepeatedHour", &kNewYork, DateTime(2023, 11, 5, 0, 59, 59, L),
                              DateTime(2023, 11, 5, 4, 59, 59, U)},
                    // Beyond the range the result is clamped, as the runtime clamps it.
                    LocalCase{"TokyoMinValueClamped", &kTokyo, DateTime::MinValue, DateTime::MinValue},
                    LocalCase{"NewYorkMaxValueClamped", &kNewYork,
                              DateTime(DateTime::MaxValue.get_Ticks(), L), DateTime::MaxValue}),
    [](const testing::TestParamInfo<LocalCase>& i) { return std::string(i.param.name); });

// A local reading as ticks of its wall clock (timegm takes a copy: it normalizes its argument).
int64_t wallTicksOf(tm local) {
  // The caller reads `tm_isdst` from its own structure after this call, so that field must stay as
  // localtime_r left it.
  return (static_cast<int64_t>(timegm(&local)) + kUnixEpochSeconds) * kSecond;
}

class LocalTimeSweep : public testing::TestWithParam<const Zone*>, protected TimeZoneTest {
 protected:
  void SetUp() override { enter(*GetParam()); }
  void TearDown() override { leave(); }
};

// Every ten minutes of three years: ToLocalTime agrees with localtime_r, and ToUniversalTime
// takes it back, except in a repeated hour, where the standard-time reading wins.
TEST_P(LocalTimeSweep, LocalAndUniversalAgreeWithTheCLibrary) {
  // Takes the epoch shift off again, as the loop counts Unix seconds. The three years have 1096
  // days, 2024 being a leap year, which makes 157824 steps.
  const int64_t start = ticksByTimegm(2022, 1, 1) / kSecond - kUnixEpochSeconds;
  const int64_t end = ticksByTimegm(2025, 1, 1) / kSecond - kUnixEpochSeconds;
  int repeated = 0;
  for (int64_t t = start; t < end; t += 600) {
    const auto tt = static_cast<time_t>(t);
    tm local{};
    ASSERT_TRUE(localtime_r(&tt, &local));
    const int64_t wallTicks = wallTicksOf(local);
    // The odd 42 ticks make a fraction of a second that both conversions have to carry through
    // unchanged.
    const DateTime utc((t + kUnixEpochSeconds) * kSecond + 42, U);

    const DateTime toLocal = utc.ToLocalTime();
    ASSERT_EQ(toLocal.get_Kind(), L);
    ASSERT_EQ(toLocal.get_Ticks(), wallTicks + 42) << "at " << t;

    const DateTime back = toLocal.ToUniversalTime();
    // The start is a real instant, so its local reading exists and the spring gap never comes up
    // here; only an ambiguous reading can fail to return.
    if (back == utc) continue;
    // Only a daylight-saving reading may be replaced, and only by a standard-time reading of
    // the same wall clock.
    ASSERT_GT(local.tm_isdst, 0) << "at " << t;
    // Removing the 42 ticks first makes the division exact. In Berlin, 00:30 UTC on 29 October
    // 2023 reads 02:30 summer time, comes back as 01:30 UTC, and that instant reads 02:30 standard
    // time.
    const auto other = static_cast<time_t>((back.get_Ticks() - 42) / kSecond - kUnixEpochSeconds);
    tm otherLocal{};
    ASSERT_TRUE(localtime_r(&other, &otherLocal));
    ASSERT_EQ(otherLocal.tm_isdst, 0) << "at " << t;
    ASSERT_EQ(wallTicksOf(otherLocal), wallTicks) << "at " << t;
    // At six steps an hour, one repeated hour in each of three autumns adds up to 18.
    ++repeated;
  }
  // One repeated hour a year in zones with daylight-saving time, none in Tokyo.
  EXPECT_EQ(repeated, GetParam() == &kTokyo ? 0 : 3 * 6);
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeSweep, testing::Values(&kTokyo, &kBerlin, &kNewYork),
                         [](const testing::TestParamInfo<const Zone*>& i) {
                           return std::string(i.param->name);
                         });

TEST(DateTime, UniversalAndLocalKindsPassThrough) {
  // A plain `TEST` has no fixture to set the zone, so a local object does it; its destructor
  // restores the setting on every way out of the body. Tokyo's nine hours would make a conversion
  // applied by mistake visible.
  struct Guard : TimeZoneTest {
    Guard() { enter(kTokyo); }
    ~Guard() { leave(); }
  } guard;
  const DateTime utc(2023, 7, 1, 12, 0, 0, U);
  EXPECT_EQ(utc.ToUniversalTime().get_Ticks(), utc.get_Ticks());
  // Also serves as the expected value of the last check, where 03:00 universal time becomes 12:00
  // in Tokyo.
  const DateTime local(2023, 7, 1, 12, 0, 0, L);
  EXPECT_EQ(local.ToLocalTime().get_Ticks(), local.get_Ticks());
  // Unspecified reads as universal on the way to local time.
  EXPECT_EQ(DateTime(2023, 7, 1, 3, 0, 0).ToLocalTime().get_Ticks(), local.get_Ticks());
}

}  // namespace
