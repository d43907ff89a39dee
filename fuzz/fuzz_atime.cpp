// The time converter: a DateTime of any kind and value, in a time zone the input picks, goes to
// whole UTC seconds since 1970 or is refused. A universal time converts to its seconds since the
// epoch, rounded towards zero and never decreasing with the value; a local time converts as its
// universal time does; an unspecified one, and any before the epoch, is refused with the argument
// "dateTime", the converter's identity and the native value left as it was. Both descriptor forms
// agree, and the conversion framework reaches the converter as the leaf of ATime.

#include <basekit/Values.h>
#include <clr/DateTime.h>
#include <clr/Exception.h>
#include <foundation/ExceptionProxy.h>

#include "Source/APIATimeProxyTypeConverter.h"
#include "runtime/Conversion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>

#include "Check.h"

namespace {

using clr::DateTime;
using clr::DateTimeKind;
using Quandrel::Zarpo::Proxy::ArgumentExceptionProxy;

constexpr int64_t kMaxTicks = DateTime::MaxValue.get_Ticks();
constexpr int64_t kSentinel = INT64_MIN + 12345;
constexpr const corebrix::ArgDescriptor* kNoDescriptor = nullptr;

constexpr const char* kZones[] = {"UTC",
                                  "Europe/Berlin",
                                  "America/New_York",
                                  "Australia/Lord_Howe",
                                  "Asia/Kathmandu",
                                  "Pacific/Kiritimati",
                                  "Etc/GMT+12"};

// What the converter gave: the seconds, or the refusal's message.
struct Outcome {
  std::optional<int64_t> seconds;
  std::string refusal;
};

void checkRefusal(const ArgumentExceptionProxy& e, ATime out) {
  FUZZ_CHECK(out.seconds() == kSentinel);
  FUZZ_CHECK(e.get_ArgName() && e.get_ArgName()->ToUtf8() == "dateTime");
  const auto& id = e.get_FunctionId();
  FUZZ_CHECK(id && id->get_Function()->ToUtf8() == "APIATimeProxyTypeConverter::ManagedToNative");
  FUZZ_CHECK(id->get_File()->ToUtf8() == "Source/APIATimeProxyTypeConverter.h");
  FUZZ_CHECK(id->get_Line() > 0);
}

template <class Convert>
Outcome convert(Convert&& f) {
  ATime out(kSentinel);
  try {
    f(&out);
  } catch (const ArgumentExceptionProxy& e) {
    checkRefusal(e, out);
    return {std::nullopt, e.get_Message()->ToUtf8()};
  }
  return {out.seconds(), {}};
}

Outcome direct(const DateTime& d) {
  return convert([&](ATime* out) { APIATimeProxyTypeConverter::ManagedToNative(d, out, kNoDescriptor); });
}

bool same(const Outcome& a, const Outcome& b) {
  return a.seconds == b.seconds && a.refusal == b.refusal;
}

// The seconds a universal time gives, or nothing before the epoch.
std::optional<int64_t> expectedSeconds(int64_t utcTicks) {
  const int64_t delta = utcTicks - DateTime::UnixEpochTicks;
  if (delta < 0) return std::nullopt;
  return delta / DateTime::TicksPerSecond;
}

int64_t anyTicks(FuzzedDataProvider& in) {
  constexpr int64_t kDay = 864000000000;
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:  // around the epoch, where the refusal begins
      return in.ConsumeIntegralInRange<int64_t>(DateTime::UnixEpochTicks - 2 * kDay,
                                                DateTime::UnixEpochTicks + 2 * kDay);
    case 1:  // near either end of the range
      return in.ConsumeBool() ? in.ConsumeIntegralInRange<int64_t>(0, kDay)
                              : in.ConsumeIntegralInRange<int64_t>(kMaxTicks - kDay, kMaxTicks);
    default:
      return in.ConsumeIntegralInRange<int64_t>(0, kMaxTicks);
  }
}

void checkOne(const DateTime& d) {
  const Outcome got = direct(d);
  switch (d.get_Kind()) {
    case DateTimeKind::Unspecified:
      FUZZ_CHECK(!got.seconds && got.refusal.find("DateTypeKind.Unspecified") != std::string::npos);
      break;
    case DateTimeKind::Utc: {
      const std::optional<int64_t> expected = expectedSeconds(d.get_Ticks());
      FUZZ_CHECK(got.seconds == expected);
      if (!expected) FUZZ_CHECK(got.refusal.find("before January 1, 1970") != std::string::npos);
      break;
    }
    case DateTimeKind::Local:
      FUZZ_CHECK(same(got, direct(d.ToUniversalTime())));
      break;
  }

  // The managed descriptor's form and the framework's dispatch to the leaf agree with the leaf.
  FUZZ_CHECK(same(got, convert([&](ATime* out) {
                    APIATimeProxyTypeConverter::ManagedToNative(d, out, corebrix::ManagedDescriptor());
                  })));
  FUZZ_CHECK(same(
      got, convert([&](ATime* out) { InternalAPITypeConverter::ManagedToNative(d, out, kNoDescriptor); })));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  setenv("TZ", kZones[in.ConsumeIntegralInRange<size_t>(0, std::size(kZones) - 1)], 1);
  tzset();
  const int64_t a = anyTicks(in);
  const int64_t b = in.ConsumeBool()
                        ? anyTicks(in)
                        : std::min(kMaxTicks, a + in.ConsumeIntegralInRange<int64_t>(0, 20000000));
  const int k = in.ConsumeIntegralInRange<int>(0, 2);
  const auto kind = static_cast<DateTimeKind>(k);
  const DateTime first(a, kind), second(b, kind);
  checkOne(first);
  checkOne(second);
  // Never decreasing with the value: universal times directly, local ones through their
  // universal time.
  if (kind != DateTimeKind::Unspecified) {
    const DateTime lo = a <= b ? first : second, hi = a <= b ? second : first;
    const Outcome l = direct(lo.ToUniversalTime()), h = direct(hi.ToUniversalTime());
    if (lo.ToUniversalTime().get_Ticks() <= hi.ToUniversalTime().get_Ticks() && l.seconds && h.seconds)
      FUZZ_CHECK(*l.seconds <= *h.seconds);
    if (kind == DateTimeKind::Utc && l.seconds) FUZZ_CHECK(h.seconds && *l.seconds <= *h.seconds);
  }
  return 0;
}
