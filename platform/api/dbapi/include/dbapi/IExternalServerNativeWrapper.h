#pragma once
// A native external server seen from the managed side, so that it can be bridged like any add-in
// object. The wrapper borrows the server; the application keeps it.

#include <corebrixdb/Bridges.h>
#include <dbapi/IExternalServerBase.h>

namespace Quandrel::Zarpo::Proxy::DB {

class IExternalServerNativeWrapper : public virtual IExternalServerBase {
 public:
  // ArgumentNullExceptionProxy ("object") for a null server.
  explicit IExternalServerNativeWrapper(IExternalServer* server);

 protected:
  // For the wrappers of particular servers, which forward their calls to it.
  IExternalServer* getExternalServer() const noexcept { return m_pServer; }

 private:
  IExternalServer* m_pServer;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
