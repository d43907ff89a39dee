/*
 * Hands a native initial colour and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APIInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialColorProxy::InitialColorProxy(InitialColor* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
