/*
 * Creates a ViewScheduleProxy for an untyped native pointer.
 */
#include "gensrc/schedules/APIDBViewScheduleProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ViewScheduleProxy_DBViewSchedule_Creator(void* native, bool owned) {
  // native must point to a DBViewSchedule; the cast cannot check.
  return clr::gcnew<ViewScheduleProxy>(static_cast<DBViewSchedule*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
