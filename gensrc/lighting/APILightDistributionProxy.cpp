/*
 * Hands a native light distribution and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILightDistributionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightDistributionProxy::LightDistributionProxy(LightDistribution* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
