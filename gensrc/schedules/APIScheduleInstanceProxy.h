/*
 * Maps the native ScheduleInstance to ScheduleSheetInstanceProxy, which managed code can also
 * treat as an ElementProxy.
 */
#pragma once
// A schedule placed on a sheet; the element proxy watches it.

#include <clr/Object.h>
#include <corebrixdb/Schedules.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Constructors are inherited from DerivedProxy, and no data is added.
class ScheduleSheetInstanceProxy
    : public corebrix::DerivedProxy<ScheduleSheetInstanceProxy, ElementProxy, ScheduleInstance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleSheetInstanceProxy";

  using DerivedProxy::DerivedProxy;
};

// The name joins the managed and the native type, which differ here.
inline constexpr auto& ScheduleSheetInstanceProxy_ScheduleInstance_Creator =
    create<ScheduleSheetInstanceProxy, ScheduleInstance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
