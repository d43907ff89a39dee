/*
 * Forwards the members of a reference plane to its native RefPlane. Each member opens a frame
 * named after itself, casts the element held by the base proxies down to RefPlane, and passes the
 * pointer through checked() before using it. Points and planes are converted on the way, with in<>
 * for arguments and out<> for results. The proxy keeps no copy of the geometry, so every read asks
 * the native plane again.
 */
#include "gensrc/elements/APIReferencePlaneProxy.h"

#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<XYZProxy> ReferencePlaneProxy::get_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "BubbleEnd::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    // The downcast gives null for an object of another class, so checked() has to stand between it
    // and the member call.
    return out<XYZProxy>(checked(proxy.getNativeObjectAsRefPlane())->getBubbleEnd());
  });
}

void ReferencePlaneProxy::set_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self,
                                        const clr::Ref<XYZProxy>& newBubbleEnd) {
  auto frame = enter<kClass, "BubbleEnd::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    // The point is converted before the plane is fetched, so a conversion that throws leaves the
    // plane unchanged. The string repeats the parameter's name and has to be renamed along with
    // it.
    const XYZ nativeBubbleEnd = in<XYZ>(frame, newBubbleEnd, "newBubbleEnd");
    checked(proxy.getNativeObjectAsRefPlane())->setBubbleEnd(nativeBubbleEnd);
  });
}

clr::Ref<XYZProxy> ReferencePlaneProxy::get_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "FreeEnd::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    return out<XYZProxy>(checked(proxy.getNativeObjectAsRefPlane())->getFreeEnd());
  });
}

void ReferencePlaneProxy::set_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self,
                                      const clr::Ref<XYZProxy>& newFreeEnd) {
  auto frame = enter<kClass, "FreeEnd::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    // Converted into a local first, as for the bubble end, so that nothing is set unless the
    // conversion succeeds.
    const XYZ nativeFreeEnd = in<XYZ>(frame, newFreeEnd, "newFreeEnd");
    checked(proxy.getNativeObjectAsRefPlane())->setFreeEnd(nativeFreeEnd);
  });
}

// The normal can only be read through this class; there is no matching setter, unlike the
// direction.
clr::Ref<XYZProxy> ReferencePlaneProxy::get_Normal(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "Normal::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    return out<XYZProxy>(checked(proxy.getNativeObjectAsRefPlane())->getNormal());
  });
}

clr::Ref<XYZProxy> ReferencePlaneProxy::get_Direction(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "Direction::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    return out<XYZProxy>(checked(proxy.getNativeObjectAsRefPlane())->getDirection());
  });
}

void ReferencePlaneProxy::set_Direction(const clr::Ref<ReferencePlaneProxy>& self,
                                        const clr::Ref<XYZProxy>& newDir) {
  auto frame = enter<kClass, "Direction::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    // The vector is handed on as converted; no normalizing or length test is done at this level.
    const XYZ nativeDir = in<XYZ>(frame, newDir, "newDir");
    checked(proxy.getNativeObjectAsRefPlane())->setDirection(nativeDir);
  });
}

clr::Ref<PlaneProxy> ReferencePlaneProxy::GetPlane(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "GetPlane">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    // The native result goes straight to out<>, without a test here, because a plane may have none
    // to give and the caller then receives null.
    return out<PlaneProxy>(checked(proxy.getNativeObjectAsRefPlane())->getPlaneForAPI());
  });
}

clr::Ref<ReferenceProxy> ReferencePlaneProxy::GetReference(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "GetReference">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    // A null result is an ordinary answer for a plane outside any document, so it is not wrapped
    // in checked(); only the receiver is.
    return out<ReferenceProxy>(checked(proxy.getNativeObjectAsRefPlane())->getReference());
  });
}

void ReferencePlaneProxy::Flip(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = enter<kClass, "Flip">(self);
  frame.run([&](ReferencePlaneProxy& proxy) { checked(proxy.getNativeObjectAsRefPlane())->flip(); });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
