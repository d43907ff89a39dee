/*
 * Wraps an untyped native pointer in a new managed linear options proxy, with ownership decided by
 * the caller's flag.
 */
#include "gensrc/annotation/APILinearDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> LinearDimensionGeometryOptionsProxy_LinearDimensionGeometryOptions_Creator(void* native,
                                                                                                 bool owned) {
  // Native must point to a LinearDimensionGeometryOptions; the cast does not verify it.
  return clr::gcnew<LinearDimensionGeometryOptionsProxy>(static_cast<LinearDimensionGeometryOptions*>(native),
                                                         owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
