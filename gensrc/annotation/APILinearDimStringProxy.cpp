/*
 * Builds managed proxies for native linear dimension strings.
 */
#include "gensrc/annotation/APILinearDimStringProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

LinearDimensionProxy::LinearDimensionProxy(LinearDimString* object, bool owned)
    : DerivedProxy(object, owned) {}

// The result is typed as clr::Object, so a caller needing LinearDimensionProxy members has to cast
// it.
clr::Ref<clr::Object> LinearDimensionProxy_LinearDimString_Creator(void* native, bool owned) {
  return clr::gcnew<LinearDimensionProxy>(static_cast<LinearDimString*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
