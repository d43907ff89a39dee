/*
 * Wraps a native circle light shape in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APICircleLightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

CircleLightShapeProxy::CircleLightShapeProxy(CircleLightShape* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> CircleLightShapeProxy_CircleLightShape_Creator(void* native, bool owned) {
  // Unchecked cast, so the caller must pass a pointer to a CircleLightShape.
  return clr::gcnew<CircleLightShapeProxy>(static_cast<CircleLightShape*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
