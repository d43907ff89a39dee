#pragma once
// The location of an element driven by a curve.

#include <clr/Object.h>

#include "Source/APILocationProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LocationCurveProxy : public LocationProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationCurveProxy";
  using BaseType = LocationProxy;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
