/*
 * Passes the native loss factor and its ownership flag unchanged to the WeakOrOwnedProxy base.
 */
#include "gensrc/lighting/APILossFactorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LossFactorProxy::LossFactorProxy(LossFactor* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
