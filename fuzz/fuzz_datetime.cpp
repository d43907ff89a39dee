// DateTime from parts, from ticks and by adding ticks, and its conversions between universal and
// local time, in a time zone the input picks. Construction agrees with std::chrono's calendar
// (and throws exactly when the parts are no date and time); every result stays in range; the
// conversions agree with the C library's offset wherever the offset does not change within a day,
// and round-trip there.

#include <clr/DateTime.h>
#include <clr/Exception.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "Check.h"

namespace {

using clr::DateTime;
using clr::DateTimeKind;

constexpr int64_t kTicksPerDay = 864000000000;
constexpr int64_t kMaxTicks = DateTime::MaxValue.get_Ticks();
constexpr int64_t kEpochSeconds = DateTime::UnixEpochTicks / DateTime::TicksPerSecond;

// Zones with daylight saving, half-hour steps, a day skipped, the largest offsets.
constexpr const char* kZones[] = {"UTC",
                                  "Europe/Berlin",
                                  "America/New_York",
                                  "Australia/Lord_Howe",
                                  "Asia/Kathmandu",
                                  "Pacific/Kiritimati",
                                  "Pacific/Apia",
                                  "America/St_Johns",
                                  "Europe/Dublin",
                                  "Etc/GMT+12"};

int64_t offsetAt(int64_t ticks) {
  const auto t = static_cast<time_t>(ticks / DateTime::TicksPerSecond - kEpochSeconds);
  tm local{};
  FUZZ_CHECK(localtime_r(&t, &local) != nullptr);
  return int64_t{local.tm_gmtoff} * DateTime::TicksPerSecond;
}

// Whether the zone's offset is the same for a whole day either side of `ticks`.
bool steadyAround(int64_t ticks) {
  const int64_t o = offsetAt(ticks);
  return offsetAt(ticks - kTicksPerDay) == o && offsetAt(ticks + kTicksPerDay) == o;
}

bool inRange(int64_t ticks) {
  return ticks >= 0 && ticks <= kMaxTicks;
}

DateTimeKind anyKind(FuzzedDataProvider& in) {
  // Mostly the three kinds; sometimes a value that is none of them.
  const int k = in.ConsumeIntegralInRange<int>(-1, 7);
  return static_cast<DateTimeKind>(k <= 2 ? k : k * 1000);
}

bool validKind(DateTimeKind k) {
  return k == DateTimeKind::Unspecified || k == DateTimeKind::Utc || k == DateTimeKind::Local;
}

// The value from the parts, by std::chrono; -1 when they are no date and time.
int64_t expectedTicks(int year, int month, int day, int hour, int minute, int second, int ms) {
  using namespace std::chrono;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
  const year_month_day ymd{std::chrono::year(year), std::chrono::month(unsigned(month)),
                           std::chrono::day(unsigned(day))};
  if (!ymd.ok()) return -1;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
    return -1;
  const auto days = (sys_days(ymd) - sys_days(std::chrono::year(1) / 1 / 1)).count();
  return int64_t(days) * kTicksPerDay + ((int64_t{hour} * 60 + minute) * 60 + second) * DateTime::TicksPerSecond +
         int64_t{ms} * 10000;
}

int smallOrAny(FuzzedDataProvider& in, int lo, int hi) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(lo, hi) : in.ConsumeIntegral<int>();
}

void checkParts(FuzzedDataProvider& in) {
  const int year = smallOrAny(in, -1, 10000), month = smallOrAny(in, -1, 13), day = smallOrAny(in, -1, 32);
  const int hour = smallOrAny(in, -1, 24), minute = smallOrAny(in, -1, 60), second = smallOrAny(in, -1, 60);
  const int ms = smallOrAny(in, -1, 1000);
  const DateTimeKind kind = anyKind(in);
  const int arity = in.ConsumeIntegralInRange<int>(0, 2);
  const int64_t expected = arity == 0   ? expectedTicks(year, month, day, 0, 0, 0, 0)
                           : arity == 1 ? expectedTicks(year, month, day, hour, minute, second, 0)
                                        : expectedTicks(year, month, day, hour, minute, second, ms);
  try {
    const DateTime d = arity == 0   ? DateTime(year, month, day, kind)
                       : arity == 1 ? DateTime(year, month, day, hour, minute, second, kind)
                                    : DateTime(year, month, day, hour, minute, second, ms, kind);
    FUZZ_CHECK(expected >= 0 && validKind(kind));
    FUZZ_CHECK(d.get_Ticks() == expected && d.get_Kind() == kind);
  } catch (const clr::ArgumentOutOfRangeException&) {
    FUZZ_CHECK(expected < 0);
  } catch (const clr::ArgumentException&) {
    FUZZ_CHECK(!validKind(kind));
  }
}

// A value in range, or near either end of it; sometimes outside.
int64_t anyTicks(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return in.ConsumeIntegralInRange<int64_t>(-kTicksPerDay, 2 * kTicksPerDay);
    case 1:
      return in.ConsumeIntegralInRange<int64_t>(kMaxTicks - 2 * kTicksPerDay, kMaxTicks + kTicksPerDay);
    case 2:
      return in.ConsumeIntegral<int64_t>();
    default:
      return in.ConsumeIntegralInRange<int64_t>(0, kMaxTicks);
  }
}

void checkConversions(const DateTime& d) {
  const int64_t t = d.get_Ticks();
  const DateTime utc = d.ToUniversalTime();
  const DateTime local = d.ToLocalTime();
  FUZZ_CHECK(utc.get_Kind() == DateTimeKind::Utc && inRange(utc.get_Ticks()));
  FUZZ_CHECK(local.get_Kind() == DateTimeKind::Local && inRange(local.get_Ticks()));
  if (d.get_Kind() == DateTimeKind::Utc) FUZZ_CHECK(utc.get_Ticks() == t);
  if (d.get_Kind() == DateTimeKind::Local) FUZZ_CHECK(local.get_Ticks() == t);
  // Unspecified reads as local time going to universal, and as universal going to local.
  const DateTime asUtc(t, DateTimeKind::Utc), asLocal(t, DateTimeKind::Local);
  if (d.get_Kind() != DateTimeKind::Utc) FUZZ_CHECK(utc == asLocal.ToUniversalTime());
  if (d.get_Kind() != DateTimeKind::Local) FUZZ_CHECK(local == asUtc.ToLocalTime());
  // Away from both ends and from any change of offset, the C library's offset holds exactly,
  // and the round trips give back the value.
  const int64_t margin = 2 * kTicksPerDay;
  if (t < margin || t > kMaxTicks - margin || !steadyAround(t)) return;
  const int64_t offset = offsetAt(t);
  const DateTime toLocal = asUtc.ToLocalTime();
  FUZZ_CHECK(toLocal.get_Ticks() == t + offset);
  if (steadyAround(t - offset)) {
    FUZZ_CHECK(asLocal.ToUniversalTime().get_Ticks() == t - offset);
    FUZZ_CHECK(asLocal.ToUniversalTime().ToLocalTime() == asLocal);
  }
  if (steadyAround(t + offset)) FUZZ_CHECK(toLocal.ToUniversalTime() == asUtc);
}

void checkTicks(FuzzedDataProvider& in) {
  const int64_t ticks = anyTicks(in);
  const DateTimeKind kind = anyKind(in);
  try {
    const DateTime d(ticks, kind);
    FUZZ_CHECK(inRange(ticks) && validKind(kind));
    FUZZ_CHECK(d.get_Ticks() == ticks && d.get_Kind() == kind);
    checkConversions(d);

    const int64_t add = in.ConsumeBool() ? in.ConsumeIntegralInRange<int64_t>(-kTicksPerDay, kTicksPerDay)
                                         : in.ConsumeIntegral<int64_t>();
    // Whether ticks + add stays in range, without overflowing.
    const bool fits = add >= 0 ? add <= kMaxTicks - ticks : add >= -ticks;
    try {
      const DateTime sum = d.AddTicks(add);
      FUZZ_CHECK(fits && sum.get_Ticks() == ticks + add && sum.get_Kind() == kind);
    } catch (const clr::ArgumentOutOfRangeException&) {
      FUZZ_CHECK(!fits);
    }
  } catch (const clr::ArgumentOutOfRangeException&) {
    FUZZ_CHECK(!inRange(ticks));
  } catch (const clr::ArgumentException&) {
    FUZZ_CHECK(inRange(ticks) && !validKind(kind));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const char* zone = kZones[in.ConsumeIntegralInRange<size_t>(0, std::size(kZones) - 1)];
  setenv("TZ", zone, 1);
  tzset();
  checkParts(in);
  checkTicks(in);
  return 0;
}
