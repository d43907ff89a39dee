/*
 * Rests a sort or group field's construction and native access on OwnedValueProxy and its
 * getValidObject().
 */
#include "gensrc/schedules/APIScheduleSortGroupFieldProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ScheduleSortGroupFieldProxy::ScheduleSortGroupFieldProxy(ScheduleSortGroupField* object, bool owned)
    : OwnedValueProxy(object, owned) {}

ScheduleSortGroupField* ScheduleSortGroupFieldProxy::getNativeObjectAsScheduleSortGroupField() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
