/*
 * Turns a native rectangle light shape into its managed proxy and forwards the ownership flag to
 * the base.
 */
#include "gensrc/lighting/APIRectangleLightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

RectangleLightShapeProxy::RectangleLightShapeProxy(RectangleLightShape* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> RectangleLightShapeProxy_RectangleLightShape_Creator(void* native, bool owned) {
  // Nothing verifies the type here; native must be a RectangleLightShape.
  return clr::gcnew<RectangleLightShapeProxy>(static_cast<RectangleLightShape*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
