#pragma once
// BuildingOperatingYearSchedule: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class BuildingOperatingYearScheduleProxy
    : public corebrix::DerivedProxy<BuildingOperatingYearScheduleProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::BuildingOperatingYearScheduleProxy";
  using BaseType = DB::ElementProxy;

  BuildingOperatingYearScheduleProxy(BuildingOperatingYearSchedule* object, bool owned);
};

clr::Ref<clr::Object> BuildingOperatingYearScheduleProxy_BuildingOperatingYearSchedule_Creator(void* native,
                                                                                               bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
