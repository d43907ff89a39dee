/*
 * Passes the pointer and the ownership flag to OwnedValueProxy, and reads the command back through
 * the base instead of keeping a second pointer here.
 */
#include "gensrc/bridges/APIExternalDataManagerCommandProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

ExternalDataManagerCommandProxy::ExternalDataManagerCommandProxy(ExternalDataManagerCommand* object,
                                                                 bool owned)
    : OwnedValueProxy(object, owned) {}

ExternalDataManagerCommand* ExternalDataManagerCommandProxy::getNativeObjectAsExternalDataManagerCommand() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::UI
