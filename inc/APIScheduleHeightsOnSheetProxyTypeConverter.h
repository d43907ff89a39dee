#pragma once
// Handed over in an owner; the class has one proxy class, which is built directly and owns it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleHeightsOnSheetProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleHeightsOnSheetProxyTypeConverter
    : corebrix::OwnedDirect<ScheduleHeightsOnSheet, Quandrel::Zarpo::Proxy::DB::ScheduleHeightsOnSheetProxy> {
  static constexpr std::string_view kName = "APIScheduleHeightsOnSheetProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ScheduleHeightsOnSheet> {
  using type = APIScheduleHeightsOnSheetProxyTypeConverter;
};
