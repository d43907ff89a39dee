#pragma once
// The row heights of a placed schedule: owned once its native owner hands them over.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleHeightsOnSheetProxy
    : public corebrix::WeakOrOwnedProxy<ScheduleHeightsOnSheetProxy, ScheduleHeightsOnSheet,
                                        "Quandrel::Zarpo::Proxy::DB::ScheduleHeightsOnSheetProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleHeightsOnSheetProxy";

  ScheduleHeightsOnSheetProxy(ScheduleHeightsOnSheet* object, bool owned);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
