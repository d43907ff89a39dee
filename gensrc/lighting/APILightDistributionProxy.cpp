#include "gensrc/lighting/APILightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightDistributionProxy::LightDistributionProxy(LightDistribution* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> LightDistributionProxy_LightDistribution_Creator(void* native, bool owned) {
  return clr::gcnew<LightDistributionProxy>(static_cast<LightDistribution*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
