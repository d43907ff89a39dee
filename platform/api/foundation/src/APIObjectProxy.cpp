#include <foundation/APIObjectProxy.h>

#include <clr/GC.h>

namespace Quandrel::Zarpo::Proxy {

void APIObjectProxy::Dispose() {
  Dispose(true);
  clr::GC::SuppressFinalize(this);
}

void APIObjectProxy::Finalize() {
  Dispose(false);
}

void APIObjectProxy::Dispose(bool /*disposing*/) {
  ReleaseUnmanagedResources();
}

void APIObjectProxy::ReleaseUnmanagedResources() {
  m_pNativeObject = nullptr;
}

}  // namespace Quandrel::Zarpo::Proxy
