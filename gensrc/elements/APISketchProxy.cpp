#include "gensrc/elements/APISketchProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "runtime/CallFrame.h"
#include "runtime/CollectionConversion.h"
#include "runtime/Conversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<SketchPlaneProxy> SketchProxy::get_SketchPlane(const clr::Ref<SketchProxy>& self) {
  auto frame = corebrix::enter<kClass, "SketchPlane::get">(self);
  return frame.run([&](SketchProxy& proxy) {
    SketchPlane* result = proxy.getNativeObjectAsSketch()->getSketchPlane();
    frame.keepAlive(self);
    clr::Ref<SketchPlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<ElementIdProxy> SketchProxy::get_OwnerId(const clr::Ref<SketchProxy>& self) {
  auto frame = corebrix::enter<kClass, "OwnerId::get">(self);
  return frame.run([&](SketchProxy& proxy) {
    const ElementId result = proxy.getNativeObjectAsSketch()->getSketchOwnerId();
    frame.keepAlive(self);
    clr::Ref<ElementIdProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<clr::IList<ElementIdProxy>> SketchProxy::GetAllElements(const clr::Ref<SketchProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetAllElements">(self);
  return frame.run([&](SketchProxy& proxy) {
    const Arr<ElementId> result = proxy.getNativeObjectAsSketch()->getAllElements();
    frame.keepAlive(self);
    clr::Ref<clr::IList<ElementIdProxy>> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
