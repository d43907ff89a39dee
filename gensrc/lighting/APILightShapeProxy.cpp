#include "gensrc/lighting/APILightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LightShapeProxy::LightShapeProxy(LightShape* object, bool owned) : WeakOrOwnedProxy(object, owned) {}

clr::Ref<clr::Object> LightShapeProxy_LightShape_Creator(void* native, bool owned) {
  return clr::gcnew<LightShapeProxy>(static_cast<LightShape*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
