#pragma once
// A native schedule definition comes back in a new proxy that only watches it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APIScheduleSchemaProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleSchemaProxyTypeConverter
    : corebrix::BorrowedDirect<ScheduleSchema, Quandrel::Zarpo::Proxy::DB::ScheduleDefinitionProxy> {
  static constexpr std::string_view kName = "APIScheduleSchemaProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ScheduleSchema> {
  using type = APIScheduleSchemaProxyTypeConverter;
};
