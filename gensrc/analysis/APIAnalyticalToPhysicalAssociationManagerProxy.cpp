#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

AnalyticalToPhysicalAssociationManagerProxy::AnalyticalToPhysicalAssociationManagerProxy(
    AnalyticalToPhysicalAssociationManager* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object>
AnalyticalToPhysicalAssociationManagerProxy_AnalyticalToPhysicalAssociationManager_Creator(void* native,
                                                                                           bool owned) {
  return clr::gcnew<AnalyticalToPhysicalAssociationManagerProxy>(
      static_cast<AnalyticalToPhysicalAssociationManager*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
