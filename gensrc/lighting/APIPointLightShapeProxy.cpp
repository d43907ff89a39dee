/*
 * Builds the managed proxy of a point light shape, either from a typed pointer or from an untyped
 * one.
 */
#include "gensrc/lighting/APIPointLightShapeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Lighting {

PointLightShapeProxy::PointLightShapeProxy(PointLightShape* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> PointLightShapeProxy_PointLightShape_Creator(void* native, bool owned) {
  // Unchecked cast: native must point to a PointLightShape.
  return clr::gcnew<PointLightShapeProxy>(static_cast<PointLightShape*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Lighting
