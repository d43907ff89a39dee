/*
 * Hands a native light shape and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightShapeProxy::LightShapeProxy(LightShape* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
