#pragma once
// A native schedule instance comes back in a new proxy of its registered class that borrows it
// from the document.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleInstanceProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIScheduleInstanceProxyTypeConverter
    : corebrix::BorrowedThroughMap<ScheduleInstance, Quandrel::Zarpo::Proxy::DB::ScheduleSheetInstanceProxy> {
  static constexpr std::string_view kName = "APIScheduleInstanceProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ScheduleInstance> {
  using type = APIScheduleInstanceProxyTypeConverter;
};
