/*
 * Passes a browser tab and its owned flag to the base that watches or owns it.
 */
#include "gensrc/views/APIProjectBrowserTabInfoProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ProjectBrowserTabInfoProxy::ProjectBrowserTabInfoProxy(ProjectBrowserTabInfo* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
