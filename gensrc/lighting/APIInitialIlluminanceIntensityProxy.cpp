/*
 * Wraps a native illuminance intensity in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APIInitialIlluminanceIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

clr::Ref<clr::Object> InitialIlluminanceIntensityProxy_InitialIlluminanceIntensity_Creator(void* native,
                                                                                           bool owned) {
  // A void pointer carries no type, so nothing here detects an object of another intensity class.
  return clr::gcnew<InitialIlluminanceIntensityProxy>(static_cast<InitialIlluminanceIntensity*>(native),
                                                      owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
