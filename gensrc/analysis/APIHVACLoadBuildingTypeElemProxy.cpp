/*
 * Turns an untyped native pointer into a new HVACLoadBuildingTypeProxy, whose constructor hands
 * pointer and flag to DerivedProxy.
 */
#include "gensrc/analysis/APIHVACLoadBuildingTypeElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

HVACLoadBuildingTypeProxy::HVACLoadBuildingTypeProxy(HVACLoadBuildingTypeElem* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> HVACLoadBuildingTypeProxy_HVACLoadBuildingTypeElem_Creator(void* native, bool owned) {
  // Unchecked cast: native must be an HVACLoadBuildingTypeElem.
  return clr::gcnew<HVACLoadBuildingTypeProxy>(static_cast<HVACLoadBuildingTypeElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
