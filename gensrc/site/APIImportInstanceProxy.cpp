/*
 * Builds the proxy for a native ImportInstance, leaving its lifetime to the base classes.
 */
#include "gensrc/site/APIImportInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ImportInstanceProxy::ImportInstanceProxy(ImportInstance* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ImportInstanceProxy_ImportInstance_Creator(void* native, bool owned) {
  // native must point to an ImportInstance; the cast can't detect another class.
  return clr::gcnew<ImportInstanceProxy>(static_cast<ImportInstance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
