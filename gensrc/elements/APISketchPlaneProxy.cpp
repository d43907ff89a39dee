#include "gensrc/elements/APISketchPlaneProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "runtime/CallFrame.h"
#include "runtime/Conversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

bool SketchPlaneProxy::get_IsSuitableForModelElements(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "IsSuitableForModelElements::get">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    const bool result = proxy.getNativeObjectAsSketchPlane()->getIsSuitableForModelElements();
    frame.keepAlive(self);
    return result;
  });
}

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<PlaneProxy>& plane) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    corebrix::convertArg(document, &nativeDocument, frame.arg("document"));
    Plane* nativePlane = nullptr;
    corebrix::convertArg(plane, &nativePlane, frame.arg("plane"));
    SketchPlane* result = SketchPlane::create(nativeDocument, *nativePlane);
    frame.keepAlive(document, plane);
    clr::Ref<SketchPlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<ReferenceProxy>& planarFaceReference) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    corebrix::convertArg(document, &nativeDocument, frame.arg("document"));
    const Pick* nativeReference = nullptr;
    corebrix::convertArg(planarFaceReference, &nativeReference, frame.arg("planarFaceReference"));
    SketchPlane* result = SketchPlane::create(nativeDocument, nativeReference);
    frame.keepAlive(document, planarFaceReference);
    clr::Ref<SketchPlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<ElementIdProxy>& datumId) {
  auto frame = corebrix::enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* nativeDocument = nullptr;
    corebrix::convertArg(document, &nativeDocument, frame.arg("document"));
    ElementId nativeDatumId;
    corebrix::convertArg(datumId, &nativeDatumId, frame.arg("datumId"));
    SketchPlane* result = SketchPlane::create(nativeDocument, nativeDatumId);
    frame.keepAlive(document);
    clr::Ref<SketchPlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<PlaneProxy> SketchPlaneProxy::GetPlane(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetPlane">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    Owner<Plane> result = proxy.getNativeObjectAsSketchPlane()->getPlane();
    frame.keepAlive(self);
    clr::Ref<PlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<ReferenceProxy> SketchPlaneProxy::GetPlaneReference(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetPlaneReference">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    Owner<Pick> result = proxy.getNativeObjectAsSketchPlane()->getPlaneReference();
    frame.keepAlive(self);
    clr::Ref<ReferenceProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
