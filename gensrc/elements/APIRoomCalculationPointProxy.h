#pragma once
// The calculation locations of spatial elements: the element proxy base holds the element.

#include <basekitapi/XYZProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SpatialElementCalculationLocationProxy
    : public corebrix::DerivedProxy<SpatialElementCalculationLocationProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementCalculationLocationProxy";
  using BaseType = ElementProxy;

  SpatialElementCalculationLocationProxy(SpatialElementCalculationLocation* object, bool owned)
      : DerivedProxy(object, owned) {}
  explicit SpatialElementCalculationLocationProxy(SpatialElementCalculationLocation* object)
      : DerivedProxy(object) {}

  // Null when the element is of another class.
  SpatialElementCalculationLocation* getNativeObjectAsSpatialElementCalculationLocation() const {
    return corebrix::downcast<SpatialElementCalculationLocation*>(getNativeObjectAsElement());
  }

  static clr::Ref<XYZProxy> get_MarkerPosition(const clr::Ref<SpatialElementCalculationLocationProxy>& self);
};

class SpatialElementCalculationPointProxy
    : public corebrix::DerivedProxy<SpatialElementCalculationPointProxy,
                                    SpatialElementCalculationLocationProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementCalculationPointProxy";
  using BaseType = SpatialElementCalculationLocationProxy;

  SpatialElementCalculationPointProxy(SpatialElementCalculationPoint* object, bool owned)
      : DerivedProxy(object, owned) {}
  explicit SpatialElementCalculationPointProxy(SpatialElementCalculationPoint* object)
      : DerivedProxy(object) {}

  // Null when the location is of another kind.
  SpatialElementCalculationPoint* getNativeObjectAsSpatialElementCalculationPoint() const {
    return corebrix::downcast<SpatialElementCalculationPoint*>(
        getNativeObjectAsSpatialElementCalculationLocation());
  }

  static clr::Ref<XYZProxy> get_Position(const clr::Ref<SpatialElementCalculationPointProxy>& self);
  static void set_Position(const clr::Ref<SpatialElementCalculationPointProxy>& self,
                           const clr::Ref<XYZProxy>& position);
};

class SpatialElementFromToCalculationPointsProxy
    : public corebrix::DerivedProxy<SpatialElementFromToCalculationPointsProxy,
                                    SpatialElementCalculationLocationProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SpatialElementFromToCalculationPointsProxy";
  using BaseType = SpatialElementCalculationLocationProxy;

  SpatialElementFromToCalculationPointsProxy(SpatialElementFromToCalculationPoints* object, bool owned)
      : DerivedProxy(object, owned) {}
  explicit SpatialElementFromToCalculationPointsProxy(SpatialElementFromToCalculationPoints* object)
      : DerivedProxy(object) {}

  // Null when the location is of another kind.
  SpatialElementFromToCalculationPoints* getNativeObjectAsSpatialElementFromToCalculationPoints() const {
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
  static clr::Ref<XYZProxy> MakeFromPositionAcceptable(const Self& self, const clr::Ref<XYZProxy>& newFromLocation);
  static clr::Ref<XYZProxy> MakeToPositionAcceptable(const Self& self, const clr::Ref<XYZProxy>& newToLocation);
  static bool IsAcceptableFromPosition(const Self& self, const clr::Ref<XYZProxy>& fromPosition);
  static bool IsAcceptableToPosition(const Self& self, const clr::Ref<XYZProxy>& toPosition);
};

clr::Ref<clr::Object> SpatialElementCalculationLocationProxy_SpatialElementCalculationLocation_Creator(
    void* native, bool owned);
clr::Ref<clr::Object> SpatialElementCalculationPointProxy_SpatialElementCalculationPoint_Creator(void* native,
                                                                                                 bool owned);
clr::Ref<clr::Object>
SpatialElementFromToCalculationPointsProxy_SpatialElementFromToCalculationPoints_Creator(void* native,
                                                                                         bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
