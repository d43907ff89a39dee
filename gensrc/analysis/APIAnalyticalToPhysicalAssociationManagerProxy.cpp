/*
 * Wraps a native association manager in a new managed proxy and passes the owned flag on
 * unchanged.
 */
#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

clr::Ref<clr::Object>
AnalyticalToPhysicalAssociationManagerProxy_AnalyticalToPhysicalAssociationManager_Creator(void* native,
                                                                                           bool owned) {
  // The cast checks nothing, so native must really point to an
  // AnalyticalToPhysicalAssociationManager.
  return clr::gcnew<AnalyticalToPhysicalAssociationManagerProxy>(
      static_cast<AnalyticalToPhysicalAssociationManager*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
