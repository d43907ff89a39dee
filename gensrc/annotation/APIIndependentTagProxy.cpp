/*
 * Builds managed proxies for native independent tags.
 */
#include "gensrc/annotation/APIIndependentTagProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

IndependentTagProxy::IndependentTagProxy(IndependentTag* object, bool owned) : DerivedProxy(object, owned) {}

// Each call makes a new proxy; no existing one for the same tag is looked up here.
clr::Ref<clr::Object> IndependentTagProxy_IndependentTag_Creator(void* native, bool owned) {
  return clr::gcnew<IndependentTagProxy>(static_cast<IndependentTag*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
