/*
 * Builds the managed proxy of a year schedule from an untyped pointer and an ownership flag.
 */
#include "gensrc/analysis/APIBuildingOperatingYearScheduleProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

clr::Ref<clr::Object> BuildingOperatingYearScheduleProxy_BuildingOperatingYearSchedule_Creator(void* native,
                                                                                               bool owned) {
  // Nothing checks the pointer's class here; it must already be a BuildingOperatingYearSchedule.
  return clr::gcnew<BuildingOperatingYearScheduleProxy>(static_cast<BuildingOperatingYearSchedule*>(native),
                                                        owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
