#pragma once
// Handed over in an owner; the class has one proxy class, which is built directly and owns it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleHeightsOnSheetProxy.h"
#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIScheduleHeightsOnSheetProxyTypeConverter
    : corebrix::OwnedDirect<ScheduleHeightsOnSheet, Quandrel::Zarpo::Proxy::DB::ScheduleHeightsOnSheetProxy> {
  static constexpr std::string_view kName = "APIScheduleHeightsOnSheetProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ScheduleHeightsOnSheet> {
  using type = APIScheduleHeightsOnSheetProxyTypeConverter;
};
