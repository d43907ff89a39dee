#pragma once
// A schedule item handed over in an owner becomes a proxy that owns it.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/ScheduleItemProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIScheduleItemProxyTypeConverter
    : corebrix::OwnedDirect<ScheduleItem, Quandrel::Zarpo::Proxy::DB::ScheduleItemProxy> {
  static constexpr std::string_view kName = "APIScheduleItemProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ScheduleItem> {
  using type = APIScheduleItemProxyTypeConverter;
};
