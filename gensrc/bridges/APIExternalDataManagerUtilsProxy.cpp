/*
 * Offers two ways to build the proxy: with an explicit ownership flag, or from the pointer alone
 * through the base's one-argument constructor.
 */
#include "gensrc/bridges/APIExternalDataManagerUtilsProxy.h"

namespace Quandrel::Zarpo::Proxy::UI {

ExternalDataManagerUtilsProxy::ExternalDataManagerUtilsProxy(ExternalDataManagerUtils* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

ExternalDataManagerUtilsProxy::ExternalDataManagerUtilsProxy(ExternalDataManagerUtils* object)
    : WeakOrOwnedProxy(object) {}

}  // namespace Quandrel::Zarpo::Proxy::UI
