/*
 * Hands a native light family and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILightFamilyProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightFamilyProxy::LightFamilyProxy(LightFamily* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
