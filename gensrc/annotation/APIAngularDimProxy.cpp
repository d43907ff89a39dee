/*
 * Builds an AngularDimensionProxy from an untyped native pointer and forwards the ownership flag.
 */
#include "gensrc/annotation/APIAngularDimProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

AngularDimensionProxy::AngularDimensionProxy(AngularDim* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> AngularDimensionProxy_AngularDim_Creator(void* native, bool owned) {
  // Unchecked cast: native must point to an AngularDim.
  return clr::gcnew<AngularDimensionProxy>(static_cast<AngularDim*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
