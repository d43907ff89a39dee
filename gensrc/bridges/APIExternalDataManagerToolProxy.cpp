/*
 * Forwards construction to OwnedValueProxy and fetches the native tool through the base's
 * getValidObject, with no state added here.
 */
#include "gensrc/bridges/APIExternalDataManagerToolProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

ExternalDataManagerToolProxy::ExternalDataManagerToolProxy(ExternalDataManagerTool* object, bool owned)
    : OwnedValueProxy(object, owned) {}

ExternalDataManagerTool* ExternalDataManagerToolProxy::getNativeObjectAsExternalDataManagerTool() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::UI
