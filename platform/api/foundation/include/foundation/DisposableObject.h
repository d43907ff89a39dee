#pragma once
// The runtime's disposal pattern, written once: Dispose() is Dispose(true) and then no
// finalization; the finalizer is Dispose(false). Each class of a chain overrides Dispose(bool),
// runs its own body and then, even if that failed, its base's.

#include <clr/GC.h>
#include <clr/IDisposable.h>

namespace Quandrel::Zarpo::Proxy {

class DisposableObject : public clr::IDisposable {
 public:
  void Dispose() final {
    Dispose(true);
    clr::GC::SuppressFinalize(this);
    // Reachable to here: the finalizer cannot run while Dispose(true) still works.
    clr::GC::KeepAlive(this);
  }
  void Finalize() override { Dispose(false); }

 protected:
  virtual void Dispose(bool disposing) = 0;
};

}  // namespace Quandrel::Zarpo::Proxy
