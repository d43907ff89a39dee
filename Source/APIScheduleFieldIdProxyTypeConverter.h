/*
 * Converts schedule field ids between the managed proxy and the native id, in both directions.
 * Toward native, both overloads end in one path that applies the null rule before reading the
 * integer; toward managed, a proxy is built from the id's integer.
 */
#pragma once
// Schedule field ids cross as their 32-bit integer.

#include <basekit/Values.h>

#include "gensrc/schedules/APIScheduleFieldIdProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleFieldIdProxyTypeConverter {
  static constexpr std::string_view kName = "APIScheduleFieldIdProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  // The null test is the id proxy's own equality against null.
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy>& m,
                              ScheduleFieldId* out, const corebrix::ArgDescriptor* d) {
    // On false, out keeps the value its caller gave it and the proxy's integer is not read.
    if (!corebrix::valueRule<APIScheduleFieldIdProxyTypeConverter>(corebrix::isNullManaged(m), d)) return;
    *out = ScheduleFieldId(Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy::get_IntegerValue(m));
  }
  static void ManagedToNative(const clr::Ref<Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy>& m,
                              ScheduleFieldId* out, const corebrix::ManagedDescriptor& p) {
    // The lambda's d is an ArgDescriptor pointer, so this call picks the overload above and does
    // not recurse.
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
  static void NativeToManaged(const ScheduleFieldId& n,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy>& out) {
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::ScheduleFieldIdProxy>(n.id());
  }
};

template <>
struct corebrix::LeafConverter<ScheduleFieldId> {
  using type = APIScheduleFieldIdProxyTypeConverter;
};
