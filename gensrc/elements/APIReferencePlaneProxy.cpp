#include "gensrc/elements/APIReferencePlaneProxy.h"

#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "runtime/CallFrame.h"
#include "runtime/Conversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<XYZProxy> ReferencePlaneProxy::get_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "BubbleEnd::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsRefPlane()->getBubbleEnd();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void ReferencePlaneProxy::set_BubbleEnd(const clr::Ref<ReferencePlaneProxy>& self,
                                        const clr::Ref<XYZProxy>& newBubbleEnd) {
  auto frame = corebrix::enter<kClass, "BubbleEnd::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    XYZ nativeBubbleEnd;
    corebrix::convertArg(newBubbleEnd, &nativeBubbleEnd, frame.arg("newBubbleEnd"));
    proxy.getNativeObjectAsRefPlane()->setBubbleEnd(nativeBubbleEnd);
    frame.keepAlive(self);
  });
}

clr::Ref<XYZProxy> ReferencePlaneProxy::get_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "FreeEnd::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsRefPlane()->getFreeEnd();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void ReferencePlaneProxy::set_FreeEnd(const clr::Ref<ReferencePlaneProxy>& self,
                                      const clr::Ref<XYZProxy>& newFreeEnd) {
  auto frame = corebrix::enter<kClass, "FreeEnd::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    XYZ nativeFreeEnd;
    corebrix::convertArg(newFreeEnd, &nativeFreeEnd, frame.arg("newFreeEnd"));
    proxy.getNativeObjectAsRefPlane()->setFreeEnd(nativeFreeEnd);
    frame.keepAlive(self);
  });
}

clr::Ref<XYZProxy> ReferencePlaneProxy::get_Normal(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "Normal::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsRefPlane()->getNormal();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<XYZProxy> ReferencePlaneProxy::get_Direction(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "Direction::get">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsRefPlane()->getDirection();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void ReferencePlaneProxy::set_Direction(const clr::Ref<ReferencePlaneProxy>& self,
                                        const clr::Ref<XYZProxy>& newDir) {
  auto frame = corebrix::enter<kClass, "Direction::set">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    XYZ nativeDir;
    corebrix::convertArg(newDir, &nativeDir, frame.arg("newDir"));
    proxy.getNativeObjectAsRefPlane()->setDirection(nativeDir);
    frame.keepAlive(self);
  });
}

clr::Ref<PlaneProxy> ReferencePlaneProxy::GetPlane(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetPlane">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    Owner<Plane> result = proxy.getNativeObjectAsRefPlane()->getPlaneForAPI();
    frame.keepAlive(self);
    clr::Ref<PlaneProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

clr::Ref<ReferenceProxy> ReferencePlaneProxy::GetReference(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "GetReference">(self);
  return frame.run([&](ReferencePlaneProxy& proxy) {
    Owner<Pick> result = proxy.getNativeObjectAsRefPlane()->getReference();
    frame.keepAlive(self);
    clr::Ref<ReferenceProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void ReferencePlaneProxy::Flip(const clr::Ref<ReferencePlaneProxy>& self) {
  auto frame = corebrix::enter<kClass, "Flip">(self);
  frame.run([&](ReferencePlaneProxy& proxy) {
    proxy.getNativeObjectAsRefPlane()->flip();
    frame.keepAlive(self);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
