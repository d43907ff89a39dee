#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

AngularDimensionGeometryOptionsProxy::AngularDimensionGeometryOptionsProxy(
    AngularDimensionGeometryOptions* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> AngularDimensionGeometryOptionsProxy_AngularDimensionGeometryOptions_Creator(
    void* native, bool owned) {
  return clr::gcnew<AngularDimensionGeometryOptionsProxy>(
      static_cast<AngularDimensionGeometryOptions*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
