/*
 * Creates a ScheduleSheetInstanceProxy from an untyped native pointer.
 */
#include "gensrc/schedules/APIScheduleInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ScheduleSheetInstanceProxy_ScheduleInstance_Creator(void* native, bool owned) {
  // The caller must supply a ScheduleInstance; this cast verifies nothing.
  return clr::gcnew<ScheduleSheetInstanceProxy>(static_cast<ScheduleInstance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
