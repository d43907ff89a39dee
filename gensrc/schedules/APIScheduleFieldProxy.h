#pragma once
// One field of a schedule definition, watched while the definition keeps it.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleFieldProxy
    : public corebrix::WeakOrOwnedProxy<ScheduleFieldProxy, ScheduleField,
                                        "Quandrel::Zarpo::Proxy::DB::ScheduleFieldProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleFieldProxy";

  ScheduleFieldProxy(ScheduleField* object, bool owned);

  ScheduleField* getNativeObjectAsScheduleField() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
