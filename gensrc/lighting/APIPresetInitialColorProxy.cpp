/*
 * Wraps a native preset initial color in its managed proxy, passing the ownership flag on as it
 * came.
 */
#include "gensrc/lighting/APIPresetInitialColorProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

PresetInitialColorProxy::PresetInitialColorProxy(PresetInitialColor* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> PresetInitialColorProxy_PresetInitialColor_Creator(void* native, bool owned) {
  // native has lost its type, so the caller must guarantee a PresetInitialColor.
  return clr::gcnew<PresetInitialColorProxy>(static_cast<PresetInitialColor*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
