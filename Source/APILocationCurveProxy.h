#pragma once
// The location of an element driven by a curve.

#include <clr/Object.h>
#include <zarpodb/CurveDriver.h>

#include "Source/APILocationProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LocationCurveProxy : public LocationProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationCurveProxy";
  using BaseType = LocationProxy;

  // Warns once, through dbgWarn, when the element has no curve driver; never throws for that.
  explicit LocationCurveProxy(const clr::Ref<ElementProxy>& pElement);

 protected:
  // The element's own accessors; a native failure passes unconverted.
  const CurveDriver* getCurveDriver() const;
  CurveDriver* getCurveDriverForWrite() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
