/*
 * Holds a project position for its proxy and lends it to native calls.
 */
#include "gensrc/site/APIProjectPositionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ProjectPositionProxy::ProjectPositionProxy(ProjectPosition* object, bool owned)
    : OwnedValueProxy(object, owned) {}

// The pointer is lent: with owned true the proxy keeps ownership.
ProjectPosition* ProjectPositionProxy::getNativeObjectAsProjectPosition() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
