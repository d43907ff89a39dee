/*
 * Builds the wrapper around a native external server and refuses a null one.
 */
#include <dbapi/IExternalServerNativeWrapper.h>

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

IExternalServerNativeWrapper::IExternalServerNativeWrapper(IExternalServer* server) : m_pServer(server) {
  // Throwing here ends construction, so no caller ever gets a wrapper over null.
  if (!server)
    throw ArgumentNullExceptionProxy(
        FunctionIdProxy::Create(
            __FILE__, __LINE__,
            u"Quandrel::Zarpo::Proxy::DB::IExternalServerNativeWrapper::IExternalServerNativeWrapper"),
        clr::str("object"));
}

}  // namespace Quandrel::Zarpo::Proxy::DB
