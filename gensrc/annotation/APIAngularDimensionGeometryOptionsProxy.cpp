/*
 * Wraps native angular geometry options in a new managed proxy.
 */
#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> AngularDimensionGeometryOptionsProxy_AngularDimensionGeometryOptions_Creator(
    void* native, bool owned) {
  // The cast trusts the caller that native is an AngularDimensionGeometryOptions.
  return clr::gcnew<AngularDimensionGeometryOptionsProxy>(
      static_cast<AngularDimensionGeometryOptions*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
