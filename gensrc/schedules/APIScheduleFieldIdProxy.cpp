#include "gensrc/schedules/APIScheduleFieldIdProxy.h"

#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

int32_t ScheduleFieldIdProxy::get_IntegerValue(const clr::Ref<ScheduleFieldIdProxy>& self) {
  auto frame = corebrix::enter<kClass, "IntegerValue::get">(self);
  return frame.run([&](ScheduleFieldIdProxy& proxy) { return proxy.m_id; });
}

bool ScheduleFieldIdProxy::op_Equality(const clr::Ref<ScheduleFieldIdProxy>& a,
                                       const clr::Ref<ScheduleFieldIdProxy>& b) noexcept {
  if (!a || !b) return !a && !b;
  return a.get()->m_id == b.get()->m_id;
}

}  // namespace Quandrel::Zarpo::Proxy::DB
