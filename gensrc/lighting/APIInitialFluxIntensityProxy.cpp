/*
 * Wraps a native flux intensity in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIInitialFluxIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialFluxIntensityProxy::InitialFluxIntensityProxy(InitialFluxIntensity* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> InitialFluxIntensityProxy_InitialFluxIntensity_Creator(void* native, bool owned) {
  // The cast is not checked at run time: native must point to an InitialFluxIntensity.
  return clr::gcnew<InitialFluxIntensityProxy>(static_cast<InitialFluxIntensity*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
