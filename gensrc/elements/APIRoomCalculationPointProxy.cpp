#include "gensrc/elements/APIRoomCalculationPointProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SpatialElementCalculationLocationProxy_SpatialElementCalculationLocation_Creator(
    void* native, bool owned) {
  return clr::gcnew<SpatialElementCalculationLocationProxy>(
      static_cast<SpatialElementCalculationLocation*>(native), owned);
}

clr::Ref<clr::Object> SpatialElementCalculationPointProxy_SpatialElementCalculationPoint_Creator(void* native,
                                                                                                 bool owned) {
  return clr::gcnew<SpatialElementCalculationPointProxy>(static_cast<SpatialElementCalculationPoint*>(native),
                                                         owned);
}

clr::Ref<clr::Object>
SpatialElementFromToCalculationPointsProxy_SpatialElementFromToCalculationPoints_Creator(void* native,
                                                                                         bool owned) {
  return clr::gcnew<SpatialElementFromToCalculationPointsProxy>(
      static_cast<SpatialElementFromToCalculationPoints*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
