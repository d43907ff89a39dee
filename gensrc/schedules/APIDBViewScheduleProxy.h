#pragma once
// A schedule view; the table view proxy holds it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/TableViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewScheduleProxy : public corebrix::DerivedProxy<ViewScheduleProxy, TableViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewScheduleProxy";
  using BaseType = TableViewProxy;

  ViewScheduleProxy(DBViewSchedule* object, bool owned) : DerivedProxy(object, owned) {}
};

clr::Ref<clr::Object> ViewScheduleProxy_DBViewSchedule_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
