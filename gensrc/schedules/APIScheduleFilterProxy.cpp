/*
 * Delegates a schedule filter's construction and native access to the OwnedValueProxy base.
 */
#include "gensrc/schedules/APIScheduleFilterProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ScheduleFilterProxy::ScheduleFilterProxy(ScheduleFilter* object, bool owned)
    : OwnedValueProxy(object, owned) {}

ScheduleFilter* ScheduleFilterProxy::getNativeObjectAsScheduleFilter() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
