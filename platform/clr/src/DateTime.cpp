#include <clr/DateTime.h>
#include <clr/Exception.h>

#include <ctime>

namespace clr {

namespace {

constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerDay = 864000000000;
constexpr int64_t kMaxTicks = 3155378975999999999;
constexpr int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void throwOutOfRange(const char* paramName, const char* message) {
  throw ArgumentOutOfRangeException(paramName ? String::FromUtf8(paramName) : Ref<String>(),
                                    String::FromUtf8(message));
}

bool isLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int64_t dateToTicks(int year, int month, int day) {
  if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
    const int* days = isLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day >= 1 && day <= days[month] - days[month - 1]) {
      const int64_t y = year - 1;
      const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
      return n * kTicksPerDay;
    }
  }
  throwOutOfRange(nullptr, "Year, Month, and Day parameters describe an un-representable DateTime.");
}

int64_t timeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throwOutOfRange(nullptr, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  return (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * DateTime::TicksPerSecond;
}

int64_t millisecondTicks(int millisecond) {
  if (millisecond < 0 || millisecond > 999) {
    throwOutOfRange("millisecond", "Valid values are between 0 and 999, inclusive.");
  }
  return millisecond * kTicksPerMillisecond;
}

int64_t checkedTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) {
    throwOutOfRange("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
  return ticks;
}

DateTimeKind checkedKind(DateTimeKind kind) {
  if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
    throw ArgumentException(String::FromUtf8("Invalid DateTimeKind value."), String::FromUtf8("kind"));
  }
  return kind;
}

// What the zone says at a universal instant (seconds since 1970): its offset east of UTC, in
// seconds, and whether that offset is daylight-saving time.
struct ZoneState {
  int64_t offset = 0;
  bool dst = false;
};

ZoneState zoneAt(int64_t unixSeconds) {
  const auto t = static_cast<time_t>(unixSeconds);
  tm local{};
  if (!localtime_r(&t, &local)) return {};
  return {local.tm_gmtoff, local.tm_isdst > 0};
}

// The offset that applies to a local wall-clock reading (seconds since 1970 as if it were
// universal). Zones change their offset rarely, so the offsets in force a day either side
// are the only candidates; a candidate fits when the instant it gives is really under it.
int64_t offsetForLocal(int64_t wall) {
  const ZoneState before = zoneAt(wall - 86400);
  const ZoneState after = zoneAt(wall + 86400);
  if (before.offset == after.offset) return before.offset;
  const bool beforeFits = zoneAt(wall - before.offset).offset == before.offset;
  const bool afterFits = zoneAt(wall - after.offset).offset == after.offset;
  if (beforeFits != afterFits) return beforeFits ? before.offset : after.offset;
  // Repeated or skipped: standard time, as the runtime reads such times; failing that, the
  // offset that held before the change.
  if (before.dst != after.dst) return before.dst ? after.offset : before.offset;
  return before.offset;
}

DateTime clamped(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0) return DateTime(0, kind);
  if (ticks > kMaxTicks) return DateTime(kMaxTicks, kind);
  return DateTime(ticks, kind);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : m_ticks(checkedTicks(ticks)), m_kind(checkedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(dateToTicks(year, month, day)), m_kind(checkedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(dateToTicks(year, month, day) + timeToTicks(hour, minute, second)), m_kind(checkedKind(kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(millisecondTicks(millisecond)), m_kind(checkedKind(kind)) {
  m_ticks += dateToTicks(year, month, day) + timeToTicks(hour, minute, second);
}

DateTime DateTime::UtcNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return DateTime(UnixEpochTicks + int64_t{now.tv_sec} * TicksPerSecond + now.tv_nsec / 100,
                  DateTimeKind::Utc);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  // Read TZ afresh: localtime_r alone need not notice a change of the variable.
  tzset();
  const int64_t wall = m_ticks / TicksPerSecond - kUnixEpochSeconds;
  return clamped(m_ticks - offsetForLocal(wall) * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (m_kind == DateTimeKind::Local) return *this;
  tzset();
  const int64_t instant = m_ticks / TicksPerSecond - kUnixEpochSeconds;
  return clamped(m_ticks + zoneAt(instant).offset * TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::AddTicks(int64_t value) const {
  // m_ticks lies in 0..kMaxTicks, so neither bound below can overflow.
  if (value > kMaxTicks - m_ticks || value < -m_ticks) {
    throwOutOfRange("value", "The added or subtracted value results in an un-representable DateTime.");
  }
  return DateTime(Unchecked{}, m_ticks + value, m_kind);
}

}  // namespace clr
