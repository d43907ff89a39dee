/*
 * Declares the managed holder of a ScheduleFilter value, whose native pointer is given out by one
 * typed getter.
 */
#pragma once
// A copy of one filter of a schedule.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The qualified name passed to the base matches kClass, and a rename has to reach both.
class ScheduleFilterProxy
    : public corebrix::OwnedValueProxy<ScheduleFilterProxy, ScheduleFilter,
                                       "Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy", "ScheduleFilter"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy";

  ScheduleFilterProxy(ScheduleFilter* object, bool owned);

  ScheduleFilter* getNativeObjectAsScheduleFilter();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
