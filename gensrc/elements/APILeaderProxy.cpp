#include "gensrc/elements/APILeaderProxy.h"

#include "Source/APIXYZProxyTypeConverter.h"
#include "gensrc/elements/ArgConversion.h"
#include "runtime/CallFrame.h"
#include "runtime/Conversion.h"

namespace Quandrel::Zarpo::Proxy::DB {

LeaderProxy::LeaderProxy(Leader* object, bool owned) : WeakOrOwnedApiProxy(object, owned) {}

LeaderProxy::LeaderProxy(Leader* object) : WeakOrOwnedApiProxy(object) {}

Leader* LeaderProxy::getNativeObjectAsLeader() {
  return getValidObject();
}

clr::Ref<XYZProxy> LeaderProxy::get_End(const clr::Ref<LeaderProxy>& self) {
  auto frame = corebrix::enter<kClass, "End::get">(self);
  return frame.run([&](LeaderProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsLeader()->getEndPoint();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void LeaderProxy::set_End(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz) {
  auto frame = corebrix::enter<kClass, "End::set">(self);
  frame.run([&](LeaderProxy& proxy) {
    XYZ nativeXyz;
    corebrix::convertArg(xyz, &nativeXyz, frame.arg("xyz"));
    proxy.getNativeObjectAsLeader()->setEndPoint(nativeXyz);
    frame.keepAlive(self);
  });
}

clr::Ref<XYZProxy> LeaderProxy::get_Elbow(const clr::Ref<LeaderProxy>& self) {
  auto frame = corebrix::enter<kClass, "Elbow::get">(self);
  return frame.run([&](LeaderProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsLeader()->getElbowPoint();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

void LeaderProxy::set_Elbow(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz) {
  auto frame = corebrix::enter<kClass, "Elbow::set">(self);
  frame.run([&](LeaderProxy& proxy) {
    XYZ nativeXyz;
    corebrix::convertArg(xyz, &nativeXyz, frame.arg("xyz"));
    proxy.getNativeObjectAsLeader()->setElbowPoint(nativeXyz);
    frame.keepAlive(self);
  });
}

clr::Ref<XYZProxy> LeaderProxy::get_Anchor(const clr::Ref<LeaderProxy>& self) {
  auto frame = corebrix::enter<kClass, "Anchor::get">(self);
  return frame.run([&](LeaderProxy& proxy) {
    const XYZ result = proxy.getNativeObjectAsLeader()->getAnchorPoint();
    frame.keepAlive(self);
    clr::Ref<XYZProxy> managed;
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

LeaderShapeProxy LeaderProxy::get_LeaderShape(const clr::Ref<LeaderProxy>& self) {
  auto frame = corebrix::enter<kClass, "LeaderShape::get">(self);
  return frame.run([&](LeaderProxy& proxy) {
    const LeaderShape::Enum result = proxy.getNativeObjectAsLeader()->getLeaderShape();
    frame.keepAlive(self);
    LeaderShapeProxy managed{};
    InternalAPITypeConverter::NativeToManaged(result, managed);
    return managed;
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
