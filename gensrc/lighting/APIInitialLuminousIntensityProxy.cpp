/*
 * Wraps a native luminous intensity in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIInitialLuminousIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

clr::Ref<clr::Object> InitialLuminousIntensityProxy_InitialLuminousIntensity_Creator(void* native,
                                                                                     bool owned) {
  // Unchecked cast: native must point to an InitialLuminousIntensity.
  return clr::gcnew<InitialLuminousIntensityProxy>(static_cast<InitialLuminousIntensity*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
