/*
 * Hands the native custom field information to the OwnedValueProxy base and reads it back through
 * getValidObject().
 */
#include "gensrc/schedules/APICustomFieldInformationProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldInformationProxy::CustomFieldInformationProxy(CustomFieldInformation* object, bool owned)
    : OwnedValueProxy(object, owned) {}

CustomFieldInformation* CustomFieldInformationProxy::getNativeObjectAsCustomFieldInformation() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
