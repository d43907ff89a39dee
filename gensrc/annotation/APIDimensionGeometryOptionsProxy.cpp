#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

DimensionGeometryOptionsProxy::DimensionGeometryOptionsProxy(DimensionGeometryOptions* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> DimensionGeometryOptionsProxy_DimensionGeometryOptions_Creator(void* native,
                                                                                     bool owned) {
  return clr::gcnew<DimensionGeometryOptionsProxy>(static_cast<DimensionGeometryOptions*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
