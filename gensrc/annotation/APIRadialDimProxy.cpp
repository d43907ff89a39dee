/*
 * Builds managed proxies for native radial dimensions.
 */
#include "gensrc/annotation/APIRadialDimProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

RadialDimensionProxy::RadialDimensionProxy(RadialDim* object, bool owned) : DerivedProxy(object, owned) {}

// The owned flag reaches the base chain unchanged, so it must reflect who is to free the object.
clr::Ref<clr::Object> RadialDimensionProxy_RadialDim_Creator(void* native, bool owned) {
  return clr::gcnew<RadialDimensionProxy>(static_cast<RadialDim*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
