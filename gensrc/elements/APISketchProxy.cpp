#include "gensrc/elements/APISketchProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<SketchPlaneProxy> SketchProxy::get_SketchPlane(const clr::Ref<SketchProxy>& self) {
  auto frame = enter<kClass, "SketchPlane::get">(self);
  return frame.run([&](SketchProxy& proxy) {
    return out<SketchPlaneProxy>(checked(proxy.getNativeObjectAsSketch())->getSketchPlane());
  });
}

clr::Ref<ElementIdProxy> SketchProxy::get_OwnerId(const clr::Ref<SketchProxy>& self) {
  auto frame = enter<kClass, "OwnerId::get">(self);
  return frame.run([&](SketchProxy& proxy) {
    return out<ElementIdProxy>(checked(proxy.getNativeObjectAsSketch())->getSketchOwnerId());
  });
}

clr::Ref<clr::IList<ElementIdProxy>> SketchProxy::GetAllElements(const clr::Ref<SketchProxy>& self) {
  auto frame = enter<kClass, "GetAllElements">(self);
  return frame.run([&](SketchProxy& proxy) {
    return out<clr::IList<ElementIdProxy>>(checked(proxy.getNativeObjectAsSketch())->getAllElements());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
