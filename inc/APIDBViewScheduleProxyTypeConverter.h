#pragma once
// Views come back as the proxy of their most derived registered class, which borrows the view from the
// document.

#include <corebrixdb/Views.h>

#include "gensrc/schedules/APIDBViewScheduleProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDBViewScheduleProxyTypeConverter
    : corebrix::BorrowedThroughMap<DBViewSchedule, Quandrel::Zarpo::Proxy::DB::ViewScheduleProxy> {
  static constexpr std::string_view kName = "APIDBViewScheduleProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<DBViewSchedule> {
  using type = APIDBViewScheduleProxyTypeConverter;
};
