/*
 * Wraps an untyped native pointer in a new managed arc-length options proxy, passing the ownership
 * flag on unchanged.
 */
#include "gensrc/annotation/APIArcLengthDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ArcLengthDimensionGeometryOptionsProxy_ArcLengthDimensionGeometryOptions_Creator(
    void* native, bool owned) {
  // The cast is unchecked: native must really point to an ArcLengthDimensionGeometryOptions.
  return clr::gcnew<ArcLengthDimensionGeometryOptionsProxy>(
      static_cast<ArcLengthDimensionGeometryOptions*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
