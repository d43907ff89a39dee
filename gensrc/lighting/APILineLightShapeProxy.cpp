/*
 * Wraps a native line light shape in its proxy, handing the ownership flag through.
 */
#include "gensrc/lighting/APILineLightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

LineLightShapeProxy::LineLightShapeProxy(LineLightShape* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> LineLightShapeProxy_LineLightShape_Creator(void* native, bool owned) {
  // Unchecked cast: native must point to a LineLightShape.
  return clr::gcnew<LineLightShapeProxy>(static_cast<LineLightShape*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
