#pragma once
// System.DateTime: a count of 100-nanosecond ticks since 0001-01-01 00:00:00 and a kind that
// says whether the clock reading is universal, local, or neither.

#include <compare>
#include <cstdint>

namespace clr {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr int64_t TicksPerSecond = 10000000;
  // 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621355968000000000;
  static const DateTime MinValue;  // 0001-01-01 00:00:00
  static const DateTime MaxValue;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() noexcept = default;
  // Ticks outside MinValue..MaxValue throw ArgumentOutOfRangeException ("ticks"); a kind that
  // is none of the three throws ArgumentException ("kind").
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // A date that does not exist (year outside 1..9999, month outside 1..12, day beyond the
  // month, 29 February of a common year), or a time field out of range, throws
  // ArgumentOutOfRangeException.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();

  constexpr int64_t get_Ticks() const noexcept { return m_ticks; }
  constexpr DateTimeKind get_Kind() const noexcept { return m_kind; }

  // Utc is returned unchanged; Local and Unspecified are read as local time of the process's
  // time zone (TZ, as the C library reads it). A local time that occurs twice (clocks set
  // back) or never (clocks set forward) is read with the zone's standard-time offset, as the
  // runtime does. Results beyond the range are clamped to MinValue or MaxValue.
  DateTime ToUniversalTime() const;
  // Local is returned unchanged; Utc and Unspecified are read as universal time.
  DateTime ToLocalTime() const;
  // Throws ArgumentOutOfRangeException ("value") when the result leaves the range.
  DateTime AddTicks(int64_t value) const;

  // As in the runtime, comparisons look at the ticks alone, not the kind.
  friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept {
    return a.m_ticks == b.m_ticks;
  }
  friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
    return a.m_ticks <=> b.m_ticks;
  }

 private:
  struct Unchecked {};
  constexpr DateTime(Unchecked, int64_t ticks, DateTimeKind kind) noexcept : m_ticks(ticks), m_kind(kind) {}

  int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::Unchecked{}, 3155378975999999999,
                                             DateTimeKind::Unspecified};

}  // namespace clr
