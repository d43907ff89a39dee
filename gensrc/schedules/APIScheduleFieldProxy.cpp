/*
 * Passes the native schedule field and ownership flag to WeakOrOwnedProxy.
 */
#include "gensrc/schedules/APIScheduleFieldProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ScheduleFieldProxy::ScheduleFieldProxy(ScheduleField* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
