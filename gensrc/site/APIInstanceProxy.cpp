/*
 * Wraps a plain native Instance in an InstanceProxy.
 */
#include "gensrc/site/APIInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

InstanceProxy::InstanceProxy(Instance* object, bool owned) : DerivedProxy(object, owned) {}

// The result is an InstanceProxy even when native points to a class derived from Instance.
clr::Ref<clr::Object> InstanceProxy_Instance_Creator(void* native, bool owned) {
  return clr::gcnew<InstanceProxy>(static_cast<Instance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
