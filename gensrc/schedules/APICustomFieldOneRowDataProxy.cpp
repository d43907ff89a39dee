/*
 * Forwards the native row data and its ownership flag to the WeakOrOwnedProxy base.
 */
#include "gensrc/schedules/APICustomFieldOneRowDataProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldOneRowDataProxy::CustomFieldOneRowDataProxy(CustomFieldOneRowData* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
