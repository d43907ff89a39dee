#include "gensrc/lighting/APIInitialIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialIntensityProxy::InitialIntensityProxy(InitialIntensity* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> InitialIntensityProxy_InitialIntensity_Creator(void* native, bool owned) {
  return clr::gcnew<InitialIntensityProxy>(static_cast<InitialIntensity*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
