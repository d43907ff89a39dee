/*
 * Gives managed callers access to the points used for spatial element calculation, through three
 * proxies: a marker location that is only read here, a single position that can be read and set,
 * and a from/to pair. Each call opens a named frame, converts any point argument to a native XYZ,
 * and then calls the native object obtained by a checked downcast. For the pair, testing a
 * position, adjusting it and storing it are separate calls, and the caller decides how to combine
 * them.
 */
#include "gensrc/elements/APIRoomCalculationPointProxy.h"

#include "Source/APIXYZProxyTypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<XYZProxy> SpatialElementCalculationLocationProxy::get_MarkerPosition(
    const clr::Ref<SpatialElementCalculationLocationProxy>& self) {
  auto frame = enter<kClass, "MarkerPosition::get">(self);
  return frame.run([&](SpatialElementCalculationLocationProxy& proxy) {
    // The native accessor's result must pass checked() before it is dereferenced, and the point is
    // then converted into an XYZProxy for the caller.
    return out<XYZProxy>(
        checked(proxy.getNativeObjectAsSpatialElementCalculationLocation())->getMarkerPosition());
  });
}

clr::Ref<XYZProxy> SpatialElementCalculationPointProxy::get_Position(
    const clr::Ref<SpatialElementCalculationPointProxy>& self) {
  auto frame = enter<kClass, "Position::get">(self);
  return frame.run([&](SpatialElementCalculationPointProxy& proxy) {
    return out<XYZProxy>(checked(proxy.getNativeObjectAsSpatialElementCalculationPoint())->getPosition());
  });
}

void SpatialElementCalculationPointProxy::set_Position(
    const clr::Ref<SpatialElementCalculationPointProxy>& self, const clr::Ref<XYZProxy>& position) {
  auto frame = enter<kClass, "Position::set">(self);
  frame.run([&](SpatialElementCalculationPointProxy& proxy) {
    // Conversion comes first, so an argument that makes it throw never reaches setPosition().
    const XYZ nativePosition = in<XYZ>(frame, position, "position");
    checked(proxy.getNativeObjectAsSpatialElementCalculationPoint())->setPosition(nativePosition);
  });
}

// The from and to members are mirror images that differ only in the native call and the names
// given to the frame and the converter. A change to one side normally belongs on the other as
// well.
clr::Ref<XYZProxy> SpatialElementFromToCalculationPointsProxy::get_FromPosition(const Self& self) {
  auto frame = enter<kClass, "FromPosition::get">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    return out<XYZProxy>(
        checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())->getFromPosition());
  });
}

// No acceptance test is made at this level before the point is passed on. A caller who wants the
// answer beforehand asks IsAcceptableFromPosition, or gets an adjusted point from
// MakeFromPositionAcceptable.
void SpatialElementFromToCalculationPointsProxy::set_FromPosition(const Self& self,
                                                                  const clr::Ref<XYZProxy>& fromPosition) {
  auto frame = enter<kClass, "FromPosition::set">(self);
  frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    const XYZ nativeFromPosition = in<XYZ>(frame, fromPosition, "fromPosition");
    checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())
        ->setFromPosition(nativeFromPosition);
  });
}

clr::Ref<XYZProxy> SpatialElementFromToCalculationPointsProxy::get_ToPosition(const Self& self) {
  auto frame = enter<kClass, "ToPosition::get">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    return out<XYZProxy>(
        checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())->getToPosition());
  });
}

void SpatialElementFromToCalculationPointsProxy::set_ToPosition(const Self& self,
                                                                const clr::Ref<XYZProxy>& toPosition) {
  auto frame = enter<kClass, "ToPosition::set">(self);
  frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    // The name string belongs to this parameter; when copying code from the from side, change it
    // together with the frame name and the native call.
    const XYZ nativeToPosition = in<XYZ>(frame, toPosition, "toPosition");
    checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())->setToPosition(nativeToPosition);
  });
}

// Acts on the pair as a whole and returns nothing; a caller reads the positions again to see the
// result.
void SpatialElementFromToCalculationPointsProxy::Flip(const Self& self) {
  auto frame = enter<kClass, "Flip">(self);
  frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())->flip();
  });
}

// The adjusted point comes back as the return value, and this member does not call
// setFromPosition() itself. To use the point, pass the result to set_FromPosition.
clr::Ref<XYZProxy> SpatialElementFromToCalculationPointsProxy::MakeFromPositionAcceptable(
    const Self& self, const clr::Ref<XYZProxy>& newFromLocation) {
  auto frame = enter<kClass, "MakeFromPositionAcceptable">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    const XYZ nativeNewFromLocation = in<XYZ>(frame, newFromLocation, "newFromLocation");
    // Two conversions happen in one call: the argument was turned into a native XYZ above, and the
    // native answer is turned into a new managed point here, so the caller's own point object is
    // not the one returned.
    return out<XYZProxy>(checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())
                             ->makeFromPositionAcceptable(nativeNewFromLocation));
  });
}

// Counterpart for the to side: the result is likewise returned to the caller, who passes it to
// set_ToPosition to store it.
clr::Ref<XYZProxy> SpatialElementFromToCalculationPointsProxy::MakeToPositionAcceptable(
    const Self& self, const clr::Ref<XYZProxy>& newToLocation) {
  auto frame = enter<kClass, "MakeToPositionAcceptable">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    const XYZ nativeNewToLocation = in<XYZ>(frame, newToLocation, "newToLocation");
    return out<XYZProxy>(checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())
                             ->makeToPositionAcceptable(nativeNewToLocation));
  });
}

// Answers for the point passed in, not for the position currently stored. To test the stored one,
// read it with get_FromPosition and pass it back.
bool SpatialElementFromToCalculationPointsProxy::IsAcceptableFromPosition(
    const Self& self, const clr::Ref<XYZProxy>& fromPosition) {
  auto frame = enter<kClass, "IsAcceptableFromPosition">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    const XYZ nativeFromPosition = in<XYZ>(frame, fromPosition, "fromPosition");
    // A bool needs no out<> conversion, so the native answer is returned directly from the frame.
    return checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())
        ->isAcceptableFromPosition(nativeFromPosition);
  });
}

// Tests against the to side only; a point accepted here still needs its own test with
// IsAcceptableFromPosition before it is used as a from position.
bool SpatialElementFromToCalculationPointsProxy::IsAcceptableToPosition(
    const Self& self, const clr::Ref<XYZProxy>& toPosition) {
  auto frame = enter<kClass, "IsAcceptableToPosition">(self);
  return frame.run([&](SpatialElementFromToCalculationPointsProxy& proxy) {
    const XYZ nativeToPosition = in<XYZ>(frame, toPosition, "toPosition");
    return checked(proxy.getNativeObjectAsSpatialElementFromToCalculationPoints())
        ->isAcceptableToPosition(nativeToPosition);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
