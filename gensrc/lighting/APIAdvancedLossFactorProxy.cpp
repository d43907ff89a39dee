/*
 * Wraps a native advanced loss factor in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIAdvancedLossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

AdvancedLossFactorProxy::AdvancedLossFactorProxy(AdvancedLossFactor* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> AdvancedLossFactorProxy_AdvancedLossFactor_Creator(void* native, bool owned) {
  // The cast checks nothing at run time: native must point to an AdvancedLossFactor.
  return clr::gcnew<AdvancedLossFactorProxy>(static_cast<AdvancedLossFactor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
