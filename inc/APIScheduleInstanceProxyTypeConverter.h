#pragma once
// A native schedule instance comes back in a new proxy of its registered class that borrows it
// from the document.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<ScheduleInstance, Quandrel::Zarpo::Proxy::DB::ScheduleSheetInstanceProxy> {
  static constexpr std::string_view kName = "APIScheduleInstanceProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ScheduleInstance> {
  using type = APIScheduleInstanceProxyTypeConverter;
};
