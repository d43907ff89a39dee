/*
 * Leaves the custom field data and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/schedules/APICustomFieldDataProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldDataProxy::CustomFieldDataProxy(CustomFieldData* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
