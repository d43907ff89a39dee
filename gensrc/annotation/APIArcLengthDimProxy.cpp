/*
 * Builds an ArcLengthDimensionProxy from an untyped native pointer and passes the ownership flag
 * up the chain.
 */
#include "gensrc/annotation/APIArcLengthDimProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ArcLengthDimensionProxy::ArcLengthDimensionProxy(ArcLengthDim* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ArcLengthDimensionProxy_ArcLengthDim_Creator(void* native, bool owned) {
  // native must be an ArcLengthDim; nothing checks it.
  return clr::gcnew<ArcLengthDimensionProxy>(static_cast<ArcLengthDim*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
