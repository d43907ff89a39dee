#pragma once
// ReferencePoint: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Kinds, constraints and orientations of adaptive points; no member takes or returns them.
enum class AdaptivePointTypeProxy : int32_t { ReferencePoint = 0, PlacementPoint = 1, ShapeHandlePoint = 2 };
enum class AdaptivePointConstraintTypeProxy : int32_t {
  None = 0,
  Plane_YZ = 1,
  Plane_ZX = 2,
  Plane_XY = 3,
  Axis_X = 4,
  Axis_Y = 5,
  Axis_Z = 6,
};
enum class AdaptivePointOrientationTypeProxy : int32_t {
  ToHost = 2,
  ToHostAndLoopSystem = 3,
  ToGlobalZthenHost = 6,
  ToGlobalXYZ = 7,
  ToInstanceZthenHost = 8,
  ToInstance = 9,
};

class ReferencePointProxy : public corebrix::DerivedProxy<ReferencePointProxy, ElementProxy, ReferencePoint> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePointProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is not a reference point.
  ReferencePoint* getPointElem() const { return corebrix::downcast<ReferencePoint*>(getElement()); }
  ReferencePoint* getNativeObjectAsReferencePoint() const { return getPointElem(); }
};

inline constexpr auto& ReferencePointProxy_ReferencePoint_Creator =
    create<ReferencePointProxy, ReferencePoint>;

}  // namespace Quandrel::Zarpo::Proxy::DB
