#pragma once
// Elements of this kind come back as the proxy of their most derived registered class, which borrows
// them from the document.

#include <corebrixdb/Analysis.h>

#include "gensrc/analysis/APIBuildingOperatingYearScheduleProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIBuildingOperatingYearScheduleProxyTypeConverter
    : corebrix::BorrowedThroughMap<BuildingOperatingYearSchedule,
                                   Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingYearScheduleProxy> {
  static constexpr std::string_view kName = "APIBuildingOperatingYearScheduleProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<BuildingOperatingYearSchedule> {
  using type = APIBuildingOperatingYearScheduleProxyTypeConverter;
};
