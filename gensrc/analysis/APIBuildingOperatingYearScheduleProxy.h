/*
 * Puts a managed class for the native year schedule on top of ElementProxy, with inherited
 * constructors and no fields of its own.
 */
#pragma once
// BuildingOperatingYearSchedule: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class BuildingOperatingYearScheduleProxy
    : public corebrix::DerivedProxy<BuildingOperatingYearScheduleProxy, DB::ElementProxy,
                                    BuildingOperatingYearSchedule> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingYearScheduleProxy";

  using DerivedProxy::DerivedProxy;
};

// A reference to one instance of the create template, so taking its address in the registration
// list gives the address of that function.
inline constexpr auto& BuildingOperatingYearScheduleProxy_BuildingOperatingYearSchedule_Creator =
    create<BuildingOperatingYearScheduleProxy, BuildingOperatingYearSchedule>;

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
