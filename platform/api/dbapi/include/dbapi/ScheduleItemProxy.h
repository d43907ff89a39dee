/*
 * Carries one native ScheduleItem to managed callers; the base class holds the pointer and the
 * ownership choice.
 */
#pragma once
// One item of a schedule.

#include <corebrixdb/ApiSupport.h>
#include <foundation/NativeObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ScheduleItemProxy : public NativeObjectProxy<ScheduleItem> {
 public:
  using BaseType = NativeObjectProxy<ScheduleItem>;

  // With owned false the proxy only borrows the item, so its real owner must outlive the proxy's
  // use.
  ScheduleItemProxy(ScheduleItem* object, bool owned) noexcept : BaseType(object, owned) {}

  ScheduleItem* getNativeObjectAsScheduleItem() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::ScheduleItemProxy::getNativeObjectAsScheduleItem",
                "ScheduleItem");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
