/*
 * Builds the wrapper over a native callback through the base's one-argument constructor, which
 * takes no ownership flag.
 */
#include "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Structure {

IAnalyticalAutomationCallbackNativeWrapper::IAnalyticalAutomationCallbackNativeWrapper(
    IAnalyticalAutomationCallback* object)
    : WeakOrOwnedProxy(object) {}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
