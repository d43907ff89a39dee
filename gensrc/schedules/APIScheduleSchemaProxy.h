#pragma once
// The definition of a schedule, watched while the schedule keeps it.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleDefinitionProxy
    : public corebrix::WeakOrOwnedProxy<ScheduleDefinitionProxy, ScheduleSchema,
                                        "Quandrel::Zarpo::Proxy::DB::ScheduleDefinitionProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleDefinitionProxy";

  ScheduleDefinitionProxy(ScheduleSchema* object, bool owned);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
