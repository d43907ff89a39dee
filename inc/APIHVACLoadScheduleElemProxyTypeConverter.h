/*
 * Maps the native schedule element to a differently named managed class, in both directions,
 * without taking ownership in either.
 */
#pragma once
// The day schedule is lent to native calls and comes back borrowed, through the runtime map.

#include <corebrixdb/Analysis.h>

#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// Both bases must name the same proxy class, or a schedule returned by one call could not be
// passed to the next.
struct APIHVACLoadScheduleElemProxyTypeConverter
    : corebrix::RefConverter<APIHVACLoadScheduleElemProxyTypeConverter, HVACLoadScheduleElem,
                             Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingDayScheduleProxy,
                             &Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingDayScheduleProxy::
                                 getNativeObjectAsHVACLoadScheduleElem>,
      corebrix::BorrowedThroughMap<HVACLoadScheduleElem,
                                   Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingDayScheduleProxy> {
  static constexpr std::string_view kName = "APIHVACLoadScheduleElemProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Generic code selects the converter by the native element type, so the managed name plays no part
// in the lookup. Including this header is what makes the mapping visible.
template <>
struct corebrix::LeafConverter<HVACLoadScheduleElem> {
  using type = APIHVACLoadScheduleElemProxyTypeConverter;
};
