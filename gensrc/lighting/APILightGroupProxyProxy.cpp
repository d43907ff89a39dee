/*
 * Hands a native light group to the base; the leading :: selects the native class.
 */
#include "gensrc/lighting/APILightGroupProxyProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightGroupProxy::LightGroupProxy(::LightGroupProxy* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
