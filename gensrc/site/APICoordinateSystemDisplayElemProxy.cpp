/*
 * Wraps the native CoordinateSystemDisplayElem in a proxy that managed code knows as
 * InternalOriginProxy.
 */
#include "gensrc/site/APICoordinateSystemDisplayElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

InternalOriginProxy::InternalOriginProxy(CoordinateSystemDisplayElem* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> InternalOriginProxy_CoordinateSystemDisplayElem_Creator(void* native, bool owned) {
  // Only the caller can guarantee the type behind native, as a void pointer carries none.
  return clr::gcnew<InternalOriginProxy>(static_cast<CoordinateSystemDisplayElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
