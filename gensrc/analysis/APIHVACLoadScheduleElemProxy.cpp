#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"

#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

HVACLoadScheduleElem* BuildingOperatingDayScheduleProxy::getNativeObjectAsHVACLoadScheduleElem() {
  return corebrix::downcast<HVACLoadScheduleElem*>(getNativeObjectAsElement());
}

clr::Ref<clr::Object> BuildingOperatingDayScheduleProxy_HVACLoadScheduleElem_Creator(void* native,
                                                                                     bool owned) {
  return clr::gcnew<BuildingOperatingDayScheduleProxy>(static_cast<HVACLoadScheduleElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
