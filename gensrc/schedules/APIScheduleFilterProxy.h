#pragma once
// A copy of one filter of a schedule.

#include <corebrixdb/Schedules.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleFilterProxy
    : public corebrix::OwnedValueProxy<ScheduleFilterProxy, ScheduleFilter,
                                       "Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy", "ScheduleFilter"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleFilterProxy";
  using BaseType = clr::Object;

  ScheduleFilterProxy(ScheduleFilter* object, bool owned);

  ScheduleFilter* getNativeObjectAsScheduleFilter();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
