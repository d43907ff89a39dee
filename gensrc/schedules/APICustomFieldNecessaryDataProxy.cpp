/*
 * Leaves storage of the necessary data to OwnedValueProxy; the getter goes through
 * getValidObject() and keeps no pointer itself.
 */
#include "gensrc/schedules/APICustomFieldNecessaryDataProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

CustomFieldNecessaryDataProxy::CustomFieldNecessaryDataProxy(CustomFieldNecessaryData* object, bool owned)
    : OwnedValueProxy(object, owned) {}

CustomFieldNecessaryData* CustomFieldNecessaryDataProxy::getNativeObjectAsCustomFieldNecessaryData() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
