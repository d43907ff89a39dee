#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleFilterProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleFilterProxyTypeConverter
    : corebrix::RefConverter<
          APIScheduleFilterProxyTypeConverter, ScheduleFilter,
          Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy,
          &Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy::getNativeObjectAsScheduleFilter>,
      corebrix::Copied<ScheduleFilter, Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy> {
  static constexpr std::string_view kName = "APIScheduleFilterProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  using corebrix::Copied<ScheduleFilter, Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy>::NativeToManaged;
  // The caller's pointer variable is left as it is.
  static void NativeToManaged(ScheduleFilter*& p,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy>& out) {
    corebrix::Copied<ScheduleFilter, Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy>::NativeToManaged(
        static_cast<const ScheduleFilter*>(p), out);
  }
};

template <>
struct corebrix::LeafConverter<ScheduleFilter> {
  using type = APIScheduleFilterProxyTypeConverter;
};
