/*
 * Ends a proxy's hold on its native object by forgetting the pointer; nothing is deleted.
 */
#include <foundation/APIObjectProxy.h>

namespace Quandrel::Zarpo::Proxy {

void APIObjectProxy::Dispose(bool /*disposing*/) {
  ReleaseUnmanagedResources();
}

void APIObjectProxy::ReleaseUnmanagedResources() {
  m_pNativeObject = nullptr;
}

}  // namespace Quandrel::Zarpo::Proxy
