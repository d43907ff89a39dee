/*
 * Builds the value proxy on OwnedValueProxy and obtains its native pointer through
 * getValidObject().
 */
#include "gensrc/schedules/APICustomFieldValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldValueProxy::CustomFieldValueProxy(CustomFieldValue* object, bool owned)
    : OwnedValueProxy(object, owned) {}

CustomFieldValue* CustomFieldValueProxy::getNativeObjectAsCustomFieldValue() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
