/*
 * Declares the managed proxies for native calculation locations, as a root proxy with two derived
 * ones. The root narrows the element pointer held by the element proxy to a location, and each
 * derived proxy narrows that location once more to its own kind. The static members take the proxy
 * as self and reach the native object through these accessors. At the end, creator names tie each
 * proxy type to its native type.
 */
#pragma once
// The calculation locations of spatial elements: the element proxy base holds the element.

#include <basekitapi/XYZProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Holds what both kinds of location share, the marker position; the element pointer itself stays
// with the ElementProxy base, so no field is added here.
class SpatialElementCalculationLocationProxy
    : public corebrix::DerivedProxy<SpatialElementCalculationLocationProxy, ElementProxy,
                                    SpatialElementCalculationLocation> {
 public:
  // Passed to enter as a template argument by the members, so it has to be a compile-time
  // constant.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementCalculationLocationProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  SpatialElementCalculationLocation* getNativeObjectAsSpatialElementCalculationLocation() const {
    return corebrix::downcast<SpatialElementCalculationLocation*>(getNativeObjectAsElement());
  }

  static clr::Ref<XYZProxy> get_MarkerPosition(const clr::Ref<SpatialElementCalculationLocationProxy>& self);
};

class SpatialElementCalculationPointProxy
    : public corebrix::DerivedProxy<SpatialElementCalculationPointProxy,
                                    SpatialElementCalculationLocationProxy, SpatialElementCalculationPoint> {
 public:
  // Hides the constant of the location proxy; without it, the members here would enter their
  // frames under an inherited name.
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementCalculationPointProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the location is of another kind.
  SpatialElementCalculationPoint* getNativeObjectAsSpatialElementCalculationPoint() const {
    return corebrix::downcast<SpatialElementCalculationPoint*>(
        getNativeObjectAsSpatialElementCalculationLocation());
  }

  static clr::Ref<XYZProxy> get_Position(const clr::Ref<SpatialElementCalculationPointProxy>& self);
  static void set_Position(const clr::Ref<SpatialElementCalculationPointProxy>& self,
                           const clr::Ref<XYZProxy>& position);
};

// A sibling of the single-point proxy, not a subclass of it: a from and to location has no
// get_Position.
class SpatialElementFromToCalculationPointsProxy
    : public corebrix::DerivedProxy<SpatialElementFromToCalculationPointsProxy,
                                    SpatialElementCalculationLocationProxy,
                                    SpatialElementFromToCalculationPoints> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementFromToCalculationPointsProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the location is of another kind.
  SpatialElementFromToCalculationPoints* getNativeObjectAsSpatialElementFromToCalculationPoints() const {
    // Starts from the already narrowed location, so two downcasts are made per call, element to
    // location and then location to this kind.
    return corebrix::downcast<SpatialElementFromToCalculationPoints*>(
        getNativeObjectAsSpatialElementCalculationLocation());
  }

  using Self = clr::Ref<SpatialElementFromToCalculationPointsProxy>;
  static clr::Ref<XYZProxy> get_FromPosition(const Self& self);
  static void set_FromPosition(const Self& self, const clr::Ref<XYZProxy>& fromPosition);
  static clr::Ref<XYZProxy> get_ToPosition(const Self& self);
  static void set_ToPosition(const Self& self, const clr::Ref<XYZProxy>& toPosition);
  static void Flip(const Self& self);
  // A new acceptable point near the one given; the element is not changed.
  static clr::Ref<XYZProxy> MakeFromPositionAcceptable(const Self& self,
                                                       const clr::Ref<XYZProxy>& newFromLocation);
  static clr::Ref<XYZProxy> MakeToPositionAcceptable(const Self& self,
                                                     const clr::Ref<XYZProxy>& newToLocation);
  static bool IsAcceptableFromPosition(const Self& self, const clr::Ref<XYZProxy>& fromPosition);
  static bool IsAcceptableToPosition(const Self& self, const clr::Ref<XYZProxy>& toPosition);
};

// A reference bound to the create specialization, so no copy is made; inline lets several sources
// include this header and share one definition.
inline constexpr auto& SpatialElementCalculationLocationProxy_SpatialElementCalculationLocation_Creator =
    create<SpatialElementCalculationLocationProxy, SpatialElementCalculationLocation>;
inline constexpr auto& SpatialElementCalculationPointProxy_SpatialElementCalculationPoint_Creator =
    create<SpatialElementCalculationPointProxy, SpatialElementCalculationPoint>;
inline constexpr auto&
    SpatialElementFromToCalculationPointsProxy_SpatialElementFromToCalculationPoints_Creator =
        create<SpatialElementFromToCalculationPointsProxy, SpatialElementFromToCalculationPoints>;

}  // namespace Quandrel::Zarpo::Proxy::DB
