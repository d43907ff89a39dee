/*
 * Creates sketch planes in a document and reads back their geometry. The three Create overloads
 * are static, so they open a static frame, convert the document and then the source of the plane,
 * and wrap what the native factory returns. The instance members enter through an existing proxy
 * and a checked downcast instead.
 */
#include "gensrc/elements/APISketchPlaneProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<PlaneProxy>& plane) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    Plane* const nativePlane = in<Plane*>(frame, plane, "plane");
    // The native factory takes the plane by reference, so the converted pointer has to be non-null
    // by this point.
    return out<SketchPlaneProxy>(SketchPlane::create(nativeDocument, *nativePlane));
  });
}

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<ReferenceProxy>& planarFaceReference) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // The Pick stays a pointer, and its type selects the native overload that works from a face
    // reference; dereferencing it as in the plane overload would not match that call.
    const Pick* const nativeReference = in<const Pick*>(frame, planarFaceReference, "planarFaceReference");
    return out<SketchPlaneProxy>(SketchPlane::create(nativeDocument, nativeReference));
  });
}

clr::Ref<SketchPlaneProxy> SketchPlaneProxy::Create(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<ElementIdProxy>& datumId) {
  auto frame = enterStatic<kClass, "Create">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // The id is converted to a value, so no pointer to the datum is held here; finding the element
    // is left to the native factory.
    const ElementId nativeDatumId = in<ElementId>(frame, datumId, "datumId");
    return out<SketchPlaneProxy>(SketchPlane::create(nativeDocument, nativeDatumId));
  });
}

// Returns geometry only. GetPlaneReference is the call for a reference to the sketch plane.
clr::Ref<PlaneProxy> SketchPlaneProxy::GetPlane(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = enter<kClass, "GetPlane">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    return out<PlaneProxy>(checked(proxy.getNativeObjectAsSketchPlane())->getPlane());
  });
}

clr::Ref<ReferenceProxy> SketchPlaneProxy::GetPlaneReference(const clr::Ref<SketchPlaneProxy>& self) {
  auto frame = enter<kClass, "GetPlaneReference">(self);
  return frame.run([&](SketchPlaneProxy& proxy) {
    // Only the receiver is checked. The native reference may be null, and out<> passes that on as
    // a null result.
    return out<ReferenceProxy>(checked(proxy.getNativeObjectAsSketchPlane())->getPlaneReference());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
