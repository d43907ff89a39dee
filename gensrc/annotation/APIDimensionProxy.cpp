/*
 * Builds managed proxies for native dimensions, leaving the object to the base classes.
 */
#include "gensrc/annotation/APIDimensionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

DimensionProxy::DimensionProxy(Dimension* object, bool owned) : DerivedProxy(object, owned) {}

// Yields a plain DimensionProxy even when the native object is of a derived kind.
clr::Ref<clr::Object> DimensionProxy_Dimension_Creator(void* native, bool owned) {
  return clr::gcnew<DimensionProxy>(static_cast<Dimension*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
