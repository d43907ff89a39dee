/*
 * Holds a 3D view's orientation and lends it to native calls.
 */
#include "gensrc/views/APIViewOrientation3DProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewOrientation3DProxy::ViewOrientation3DProxy(ViewOrientation3D* object, bool owned)
    : OwnedValueProxy(object, owned) {}

// The pointer is borrowed from the proxy, not handed over.
ViewOrientation3D* ViewOrientation3DProxy::getNativeObjectAsViewOrientation3D() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
