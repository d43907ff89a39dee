/*
 * Wraps a native basic loss factor in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIBasicLossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

BasicLossFactorProxy::BasicLossFactorProxy(BasicLossFactor* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> BasicLossFactorProxy_BasicLossFactor_Creator(void* native, bool owned) {
  // Unchecked cast, so the caller must pass a pointer to a BasicLossFactor.
  return clr::gcnew<BasicLossFactorProxy>(static_cast<BasicLossFactor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
