/*
 * Builds native curve locations for managed callers and writes their three measurement settings.
 * Construction goes through a helper that opens its own call frame before any proxy exists, while
 * the setters enter through an existing proxy and reach the native object with getValidObject().
 * The matching getters are inline in the header and cast the enums back, so the two sides have to
 * change together.
 */
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"

#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

namespace {

// Enum arguments cross as raw integers: ChordLength arrives as 5 and End as 2, and a number
// outside the enums passes through unchanged.
PointLocationOnCurve* PointLocationOnCurve_constructor(PointOnCurveMeasurementTypeProxy measType,
                                                       double measValue,
                                                       PointOnCurveMeasureFromProxy measFrom) {
  auto frame = enterConstruction<"PointLocationOnCurve_constructor">();
  return frame.run([&] {
    // The new object leaves as a bare pointer; the proxy being built becomes its owner.
    return new PointLocationOnCurve(static_cast<int32_t>(measType), measValue,
                                    static_cast<int32_t>(measFrom));
  });
}

}  // namespace

// The base receives a callable instead of a finished object. The lambda captures the parameters by
// reference, so it must run before this constructor returns and must not be stored.
PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointOnCurveMeasurementTypeProxy measType,
                                                     double measValue, PointOnCurveMeasureFromProxy measFrom)
    : WeakOrOwnedProxy(corebrix::constructNative,
                       [&] { return PointLocationOnCurve_constructor(measType, measValue, measFrom); }) {}

// The flag settles who deletes the object: true hands it to the proxy, false leaves it with its
// present keeper.
PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object)
    : WeakOrOwnedProxy(object) {}

PointLocationOnCurve* PointLocationOnCurveProxy::getNativeObjectAsPointLocationOnCurve() {
  return getValidObject();
}

void PointLocationOnCurveProxy::set_MeasurementType(const Self& self,
                                                    PointOnCurveMeasurementTypeProxy measType) {
  auto frame = enter<kClass, "MeasurementType::set">(self);
  frame.run([&](PointLocationOnCurveProxy& proxy) {
    proxy.getValidObject()->setMeasurementTypeForAPI(static_cast<int32_t>(measType));
  });
}

void PointLocationOnCurveProxy::set_MeasurementValue(const Self& self, double measValue) {
  auto frame = enter<kClass, "MeasurementValue::set">(self);
  frame.run([&](PointLocationOnCurveProxy& proxy) {
    // The double is passed on as given, whatever measurement type is currently set.
    proxy.getValidObject()->setMeasurementValueForAPI(measValue);
  });
}

void PointLocationOnCurveProxy::set_MeasureFrom(const Self& self, PointOnCurveMeasureFromProxy measFrom) {
  auto frame = enter<kClass, "MeasureFrom::set">(self);
  frame.run([&](PointLocationOnCurveProxy& proxy) {
    proxy.getValidObject()->setMeasureFromForAPI(static_cast<int32_t>(measFrom));
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
