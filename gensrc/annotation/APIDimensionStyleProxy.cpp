/*
 * Builds managed proxies for native dimension styles.
 */
#include "gensrc/annotation/APIDimensionStyleProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

DimensionTypeProxy::DimensionTypeProxy(DimensionStyle* object, bool owned) : DerivedProxy(object, owned) {}

// The pointer's type is taken on trust, so callers must pick this creator for a DimensionStyle.
clr::Ref<clr::Object> DimensionTypeProxy_DimensionStyle_Creator(void* native, bool owned) {
  return clr::gcnew<DimensionTypeProxy>(static_cast<DimensionStyle*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
