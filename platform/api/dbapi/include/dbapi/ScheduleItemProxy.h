#pragma once
// One item of a schedule.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/StandaloneNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleItemProxy : public StandaloneNativeProxy<ScheduleItem> {
 public:
  using BaseType = StandaloneNativeProxy<ScheduleItem>;

  ScheduleItemProxy(ScheduleItem* object, bool owned) noexcept : BaseType(object, owned) {}

  ScheduleItem* getNativeObjectAsScheduleItem() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ScheduleItemProxy::getNativeObjectAsScheduleItem",
                "ScheduleItem");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
