/*
 * Wraps an untyped native pointer in a new managed radial options proxy, handing the owned flag to
 * its constructor.
 */
#include "gensrc/annotation/APIRadialDimensionGeometryOptionsProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> RadialDimensionGeometryOptionsProxy_RadialDimensionGeometryOptions_Creator(void* native,
                                                                                                 bool owned) {
  // The cast is valid only if native was a RadialDimensionGeometryOptions* before it became void*.
  return clr::gcnew<RadialDimensionGeometryOptionsProxy>(static_cast<RadialDimensionGeometryOptions*>(native),
                                                         owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
