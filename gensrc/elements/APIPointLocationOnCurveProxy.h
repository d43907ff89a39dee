#pragma once
// A location measured along a curve: owned when handed over or built by the proxy, watched when
// the database keeps it.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PointLocationOnCurveProxy
    : public corebrix::WeakOrOwnedProxy<PointLocationOnCurveProxy, PointLocationOnCurve,
                                        "Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy";

  PointLocationOnCurveProxy(PointLocationOnCurve* object, bool owned);
  explicit PointLocationOnCurveProxy(PointLocationOnCurve* object);

  PointLocationOnCurve* getNativeObjectAsPointLocationOnCurve();
};

inline constexpr auto& PointLocationOnCurveProxy_PointLocationOnCurve_Creator =
    create<PointLocationOnCurveProxy, PointLocationOnCurve>;

}  // namespace Quandrel::Zarpo::Proxy::DB
