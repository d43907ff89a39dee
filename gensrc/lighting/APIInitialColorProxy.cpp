#include "gensrc/lighting/APIInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

InitialColorProxy::InitialColorProxy(InitialColor* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> InitialColorProxy_InitialColor_Creator(void* native, bool owned) {
  return clr::gcnew<InitialColorProxy>(static_cast<InitialColor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
