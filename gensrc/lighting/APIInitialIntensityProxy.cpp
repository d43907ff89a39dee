/*
 * Hands a native initial intensity and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APIInitialIntensityProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialIntensityProxy::InitialIntensityProxy(InitialIntensity* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
