/*
 * Passes the native server to the external-server base; the wrapper adds no state of its own.
 */
#include "gensrc/bridges/APIIExternalDataManagerServerProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

IExternalDataManagerServerNativeWrapper::IExternalDataManagerServerNativeWrapper(
    IExternalDataManagerServer* object)
    : IExternalServerNativeWrapper(object) {}

}  // namespace Quandrel::Zarpo::Proxy::UI
