#pragma once
// A location measured along a curve: owned when handed over or built by the proxy, watched when
// the database keeps it.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "runtime/CallFrame.h"
#include "Source/WeakOrOwnedProxy.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Cross to native code as their raw integers, unchecked.
enum class PointOnCurveMeasurementTypeProxy : int32_t {
  NonNormalizedCurveParameter = 1,
  NormalizedCurveParameter = 2,
  SegmentLength = 3,
  NormalizedSegmentLength = 4,
  ChordLength = 5,
  Angle = 6,
};
enum class PointOnCurveMeasureFromProxy : int32_t { Beginning = 1, End = 2 };

class PointLocationOnCurveProxy
    : public corebrix::WeakOrOwnedProxy<PointLocationOnCurveProxy, PointLocationOnCurve,
                                        "Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy";

  PointLocationOnCurveProxy(PointLocationOnCurve* object, bool owned);
  explicit PointLocationOnCurveProxy(PointLocationOnCurve* object);
  // Owns the new native location it builds.
  PointLocationOnCurveProxy(PointOnCurveMeasurementTypeProxy measType, double measValue,
                            PointOnCurveMeasureFromProxy measFrom);

  PointLocationOnCurve* getNativeObjectAsPointLocationOnCurve();

  using Self = clr::Ref<PointLocationOnCurveProxy>;
  static PointOnCurveMeasurementTypeProxy get_MeasurementType(const Self& self);
  static void set_MeasurementType(const Self& self, PointOnCurveMeasurementTypeProxy measType);
  static double get_MeasurementValue(const Self& self);
  static void set_MeasurementValue(const Self& self, double measValue);
  static PointOnCurveMeasureFromProxy get_MeasureFrom(const Self& self);
  static void set_MeasureFrom(const Self& self, PointOnCurveMeasureFromProxy measFrom);
};

inline constexpr auto& PointLocationOnCurveProxy_PointLocationOnCurve_Creator =
    create<PointLocationOnCurveProxy, PointLocationOnCurve>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline PointOnCurveMeasurementTypeProxy PointLocationOnCurveProxy::get_MeasurementType(const Self& self) {
  auto frame = corebrix::enter<kClass, "MeasurementType::get">(self);
  return frame.run([&](PointLocationOnCurveProxy& proxy) {
    return static_cast<PointOnCurveMeasurementTypeProxy>(proxy.getValidObject()->getMeasurementType());
  });
}

inline double PointLocationOnCurveProxy::get_MeasurementValue(const Self& self) {
  auto frame = corebrix::enter<kClass, "MeasurementValue::get">(self);
  return frame.run(
      [&](PointLocationOnCurveProxy& proxy) { return proxy.getValidObject()->getMeasurementValue(); });
}

inline PointOnCurveMeasureFromProxy PointLocationOnCurveProxy::get_MeasureFrom(const Self& self) {
  auto frame = corebrix::enter<kClass, "MeasureFrom::get">(self);
  return frame.run([&](PointLocationOnCurveProxy& proxy) {
    return static_cast<PointOnCurveMeasureFromProxy>(proxy.getValidObject()->getMeasureFrom());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
