/*
 * Passes the options object and its owned flag to WeakOrOwnedProxy, which keeps them.
 */
#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

DimensionGeometryOptionsProxy::DimensionGeometryOptionsProxy(DimensionGeometryOptions* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
