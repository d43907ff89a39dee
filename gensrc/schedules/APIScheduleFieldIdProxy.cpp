#include "gensrc/schedules/APIScheduleFieldIdProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// A plain accessor of a value class: no frame, so a null handle fails as any managed null
// reference does.
int32_t ScheduleFieldIdProxy::get_IntegerValue(const clr::Ref<ScheduleFieldIdProxy>& self) {
  return self->m_id;
}

bool ScheduleFieldIdProxy::op_Equality(const clr::Ref<ScheduleFieldIdProxy>& a,
                                       const clr::Ref<ScheduleFieldIdProxy>& b) noexcept {
  if (!a || !b) return !a && !b;
  return a.get()->m_id == b.get()->m_id;
}

}  // namespace Quandrel::Zarpo::Proxy::DB
