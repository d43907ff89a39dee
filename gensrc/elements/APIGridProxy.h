#pragma once
// Grid lines: datum planes along a curve.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GridProxy : public corebrix::DerivedProxy<GridProxy, DatumPlaneProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GridProxy";
  using BaseType = DatumPlaneProxy;

  GridProxy(Grid* object, bool owned) : DerivedProxy(object, owned) {}
  explicit GridProxy(Grid* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  Grid* getNativeObjectAsGrid() const { return corebrix::downcast<Grid*>(getNativeObjectAsDatumPlane()); }
};

clr::Ref<clr::Object> GridProxy_Grid_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
