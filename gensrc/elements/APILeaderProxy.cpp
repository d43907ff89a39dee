/*
 * Exposes a datum plane's leader to managed callers: its end, elbow and anchor points and its
 * shape. Accessors reach the native leader through getNativeObjectAsLeader, which asks the
 * weak-or-owned base for a valid object on each call. End and elbow can be read and set, while
 * anchor and shape are read-only here.
 */
#include "gensrc/elements/APILeaderProxy.h"

#include "Source/APIXYZProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

// The caller decides ownership through the flag; the constructor below passes none and leaves that
// choice to the base.
LeaderProxy::LeaderProxy(Leader* object, bool owned) : WeakOrOwnedApiProxy(object, owned) {}

LeaderProxy::LeaderProxy(Leader* object) : WeakOrOwnedApiProxy(object) {}

Leader* LeaderProxy::getNativeObjectAsLeader() {
  // Fetch the pointer anew for each use and do not store it, because a watched leader belongs to
  // the database and may go away between calls.
  return getValidObject();
}

clr::Ref<XYZProxy> LeaderProxy::get_End(const clr::Ref<LeaderProxy>& self) {
  auto frame = enter<kClass, "End::get">(self);
  return frame.run(
      [&](LeaderProxy& proxy) { return out<XYZProxy>(proxy.getNativeObjectAsLeader()->getEndPoint()); });
}

void LeaderProxy::set_End(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz) {
  auto frame = enter<kClass, "End::set">(self);
  frame.run([&](LeaderProxy& proxy) {
    // The point is converted before the leader is fetched, so a conversion that throws leaves the
    // end point as it was.
    const XYZ nativeXyz = in<XYZ>(frame, xyz, "xyz");
    proxy.getNativeObjectAsLeader()->setEndPoint(nativeXyz);
  });
}

clr::Ref<XYZProxy> LeaderProxy::get_Elbow(const clr::Ref<LeaderProxy>& self) {
  auto frame = enter<kClass, "Elbow::get">(self);
  return frame.run(
      [&](LeaderProxy& proxy) { return out<XYZProxy>(proxy.getNativeObjectAsLeader()->getElbowPoint()); });
}

void LeaderProxy::set_Elbow(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz) {
  auto frame = enter<kClass, "Elbow::set">(self);
  frame.run([&](LeaderProxy& proxy) {
    const XYZ nativeXyz = in<XYZ>(frame, xyz, "xyz");
    proxy.getNativeObjectAsLeader()->setElbowPoint(nativeXyz);
  });
}

clr::Ref<XYZProxy> LeaderProxy::get_Anchor(const clr::Ref<LeaderProxy>& self) {
  auto frame = enter<kClass, "Anchor::get">(self);
  return frame.run(
      [&](LeaderProxy& proxy) { return out<XYZProxy>(proxy.getNativeObjectAsLeader()->getAnchorPoint()); });
}

LeaderShapeProxy LeaderProxy::get_LeaderShape(const clr::Ref<LeaderProxy>& self) {
  auto frame = enter<kClass, "LeaderShape::get">(self);
  return frame.run([&](LeaderProxy& proxy) {
    // The shape crosses by number: a native 1 comes out as Kinked. A value outside 0 to 2 would
    // pass through too and match no named enumerator.
    return out<LeaderShapeProxy>(proxy.getNativeObjectAsLeader()->getLeaderShape());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
