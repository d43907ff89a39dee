/*
 * Turns a managed date into a native ATime. The date is first brought to UTC, then measured in
 * ticks from the Unix epoch, and last cut to whole seconds; a date of unspecified kind or one
 * before the epoch is rejected on the way.
 */
#pragma once
// Times go into native calls only, as whole UTC seconds since 1970-01-01. A date cannot be null,
// so the descriptor is never read, and every failure names the argument "dateTime".

#include <basekit/Values.h>
#include <clr/DateTime.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "runtime/ConverterKinds.h"

#include <cstdint>
#include <string>
#include <string_view>

struct APIATimeProxyTypeConverter {
  static constexpr std::string_view kName = "APIATimeProxyTypeConverter";

  static void ManagedToNative(const clr::DateTime& m, ATime* out, const corebrix::ArgDescriptor* /*unused*/) {
    if (m.get_Kind() == clr::DateTimeKind::Unspecified) [[unlikely]]
      reject("Zarpo does not accept input DateTime objects if they are of kind DateTypeKind.Unspecified",
             corebrix::ConverterSite{__FILE__, __LINE__});
    // Ticks of a local date count local time, so they are shifted to UTC before the epoch is
    // subtracted. A date that is already UTC is used as it stands.
    const clr::DateTime universal = m.get_Kind() == clr::DateTimeKind::Local ? m.ToUniversalTime() : m;
    const int64_t delta = universal.get_Ticks() - clr::DateTime::UnixEpochTicks;
    // The sign is tested on ticks, before the division: half a second before the epoch is
    // -5,000,000 ticks, which would divide to 0 and pass as the epoch itself.
    if (delta < 0) [[unlikely]]
      reject("Zarpo does not accept input DateTime objects before January 1, 1970 Utc",
             corebrix::ConverterSite{__FILE__, __LINE__});
    // Integer division: the fraction of a second is dropped.
    *out = ATime(delta / clr::DateTime::TicksPerSecond);
  }
  static void ManagedToNative(const clr::DateTime& m, ATime* out, const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }

 private:
  // The site comes from the failing check, so the exception carries that check's line and not this
  // helper's.
  [[noreturn, gnu::cold, gnu::noinline]] static void reject(const char* message,
                                                            const corebrix::ConverterSite& site) {
    using namespace Quandrel::Zarpo::Proxy;
    std::string function(kName);
    function += "::ManagedToNative";
    throw ArgumentExceptionProxy(FunctionIdProxy::Create(site.file_name(), static_cast<int32_t>(site.line()),
                                                         std::string_view(function)),
                                 clr::str("dateTime"), clr::str(message));
  }
};

template <>
struct corebrix::LeafConverter<ATime> {
  using type = APIATimeProxyTypeConverter;
};
