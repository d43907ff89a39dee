#pragma once
// Lent to native calls from the proxy; a native field comes back in a new proxy that only
// watches it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleFieldProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleFieldProxyTypeConverter
    : corebrix::RefConverter<APIScheduleFieldProxyTypeConverter, ScheduleField,
                             Quandrel::Zarpo::Proxy::DB::ScheduleFieldProxy,
                             &Quandrel::Zarpo::Proxy::DB::ScheduleFieldProxy::getNativeObjectAsScheduleField>,
      corebrix::BorrowedDirect<ScheduleField, Quandrel::Zarpo::Proxy::DB::ScheduleFieldProxy> {
  static constexpr std::string_view kName = "APIScheduleFieldProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ScheduleField> {
  using type = APIScheduleFieldProxyTypeConverter;
};
