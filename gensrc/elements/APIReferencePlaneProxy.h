#pragma once
// Reference planes: datum planes between a bubble end and a free end.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ReferencePlaneProxy : public corebrix::DerivedProxy<ReferencePlaneProxy, DatumPlaneProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePlaneProxy";
  using BaseType = DatumPlaneProxy;

  ReferencePlaneProxy(RefPlane* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ReferencePlaneProxy(RefPlane* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  RefPlane* getNativeObjectAsRefPlane() const {
    return corebrix::downcast<RefPlane*>(getNativeObjectAsDatumPlane());
  }
};

clr::Ref<clr::Object> ReferencePlaneProxy_RefPlane_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
