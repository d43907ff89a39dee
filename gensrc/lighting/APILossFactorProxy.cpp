#include "gensrc/lighting/APILossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LossFactorProxy::LossFactorProxy(LossFactor* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> LossFactorProxy_LossFactor_Creator(void* native, bool owned) {
  return clr::gcnew<LossFactorProxy>(static_cast<LossFactor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
