/*
 * Passes the client manager and its owned flag to WeakOrOwnedProxy, which keeps them.
 */
#include "gensrc/bridges/APIAnalyticalAutomationClientManagerProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

AnalyticalAutomationClientManagerProxy::AnalyticalAutomationClientManagerProxy(
    AnalyticalAutomationClientManager* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
