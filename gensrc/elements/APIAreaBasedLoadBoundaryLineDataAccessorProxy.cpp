#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Electrical {

AreaBasedLoadBoundaryLineDataProxy::AreaBasedLoadBoundaryLineDataProxy(
    AreaBasedLoadBoundaryLineDataAccessor* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

AreaBasedLoadBoundaryLineDataProxy::AreaBasedLoadBoundaryLineDataProxy(
    AreaBasedLoadBoundaryLineDataAccessor* object)
    : WeakOrOwnedProxy(object) {}

AreaBasedLoadBoundaryLineDataAccessor*
AreaBasedLoadBoundaryLineDataProxy::getNativeObjectAsAreaBasedLoadBoundaryLineDataAccessor() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Electrical
