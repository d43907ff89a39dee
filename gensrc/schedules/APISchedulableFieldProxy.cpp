/*
 * Wraps a native schedulable field and compares two such proxies by their native fields rather
 * than by handle.
 */
#include "gensrc/schedules/APISchedulableFieldProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SchedulableFieldProxy::SchedulableFieldProxy(SchedulableField* object, bool owned)
    : OwnedValueProxy(object, owned) {}

SchedulableField* SchedulableFieldProxy::getNativeObjectAsSchedulableField() {
  return getValidObject();
}

bool SchedulableFieldProxy::op_Equality(const clr::Ref<SchedulableFieldProxy>& a,
                                        const clr::Ref<SchedulableFieldProxy>& b) {
  // With one null handle, !a && !b is false; past this line both handles can be dereferenced.
  if (!a || !b) return !a && !b;
  return *a->getNativeObjectAsSchedulableField() == *b->getNativeObjectAsSchedulableField();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
