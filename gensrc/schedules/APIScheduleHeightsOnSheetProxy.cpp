/*
 * Passes the native row heights and the ownership flag on to WeakOrOwnedProxy.
 */
#include "gensrc/schedules/APIScheduleHeightsOnSheetProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ScheduleHeightsOnSheetProxy::ScheduleHeightsOnSheetProxy(ScheduleHeightsOnSheet* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
