/*
 * Wraps a native wattage intensity in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIInitialWattageIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialWattageIntensityProxy::InitialWattageIntensityProxy(InitialWattageIntensity* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> InitialWattageIntensityProxy_InitialWattageIntensity_Creator(void* native, bool owned) {
  // The cast is not checked at run time: native must point to an InitialWattageIntensity.
  return clr::gcnew<InitialWattageIntensityProxy>(static_cast<InitialWattageIntensity*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
