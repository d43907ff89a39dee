/*
 * Maps the native DBViewSchedule to the managed ViewScheduleProxy, a kind of TableViewProxy.
 */
#pragma once
// A schedule view; the table view proxy holds it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/TableViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The managed and native names differ, so search for both when tracing a schedule view.
class ViewScheduleProxy : public corebrix::DerivedProxy<ViewScheduleProxy, TableViewProxy, DBViewSchedule> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewScheduleProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound to the create instantiation for this pair.
inline constexpr auto& ViewScheduleProxy_DBViewSchedule_Creator = create<ViewScheduleProxy, DBViewSchedule>;

}  // namespace Quandrel::Zarpo::Proxy::DB
