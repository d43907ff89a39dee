/*
 * Wraps an untyped InsertableObj pointer in a new managed proxy and passes the ownership flag on.
 */
#include "gensrc/elements/APIInsertableObjProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> InsertableObjectProxy_InsertableObj_Creator(void* native, bool owned) {
  return clr::gcnew<InsertableObjectProxy>(static_cast<InsertableObj*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
