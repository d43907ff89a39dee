/*
 * Hands a native light group manager and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILightGroupManagerProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightGroupManagerProxy::LightGroupManagerProxy(LightGroupManager* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
