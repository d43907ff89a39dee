/*
 * Builds the managed proxy of a base point from a typed or untyped pointer.
 */
#include "gensrc/site/APIBasePointProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

BasePointProxy::BasePointProxy(BasePoint* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> BasePointProxy_BasePoint_Creator(void* native, bool owned) {
  // native must be a BasePoint; the cast is unchecked.
  return clr::gcnew<BasePointProxy>(static_cast<BasePoint*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
