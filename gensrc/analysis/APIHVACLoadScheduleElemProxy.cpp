/*
 * Narrows the base proxy's element to HVACLoadScheduleElem on each call, so no second, typed
 * pointer is kept.
 */
#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"

#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

HVACLoadScheduleElem* BuildingOperatingDayScheduleProxy::getNativeObjectAsHVACLoadScheduleElem() {
  return corebrix::downcast<HVACLoadScheduleElem*>(getNativeObjectAsElement());
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
