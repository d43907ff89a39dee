#pragma once
// A schedule placed on a sheet; the element proxy watches it.

#include <clr/Object.h>
#include <corebrixdb/Schedules.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleSheetInstanceProxy : public corebrix::DerivedProxy<ScheduleSheetInstanceProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleSheetInstanceProxy";
  using BaseType = ElementProxy;

  ScheduleSheetInstanceProxy(ScheduleInstance* object, bool owned) : DerivedProxy(object, owned) {}
};

clr::Ref<clr::Object> ScheduleSheetInstanceProxy_ScheduleInstance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
