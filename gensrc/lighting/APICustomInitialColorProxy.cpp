/*
 * Wraps a native custom initial colour in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APICustomInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

CustomInitialColorProxy::CustomInitialColorProxy(CustomInitialColor* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> CustomInitialColorProxy_CustomInitialColor_Creator(void* native, bool owned) {
  // The cast is not checked at run time: native must point to a CustomInitialColor.
  return clr::gcnew<CustomInitialColorProxy>(static_cast<CustomInitialColor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
