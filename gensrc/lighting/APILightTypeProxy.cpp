/*
 * Hands a native light type and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILightTypeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightTypeProxy::LightTypeProxy(LightType* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
