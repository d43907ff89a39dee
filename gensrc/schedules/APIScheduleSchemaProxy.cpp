/*
 * Gives the native ScheduleSchema to the base of its managed counterpart, ScheduleDefinitionProxy.
 */
#include "gensrc/schedules/APIScheduleSchemaProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ScheduleDefinitionProxy::ScheduleDefinitionProxy(ScheduleSchema* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
