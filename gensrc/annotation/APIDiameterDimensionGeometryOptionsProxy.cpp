/*
 * Wraps an untyped native pointer in a new managed diameter options proxy; the owned flag goes
 * along unchanged.
 */
#include "gensrc/annotation/APIDiameterDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> DiameterDimensionGeometryOptionsProxy_DiameterDimensionGeometryOptions_Creator(
    void* native, bool owned) {
  // A pointer to any unrelated type would pass this cast unnoticed.
  return clr::gcnew<DiameterDimensionGeometryOptionsProxy>(
      static_cast<DiameterDimensionGeometryOptions*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
