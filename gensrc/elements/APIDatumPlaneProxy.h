#pragma once
// Datum planes: the base of levels, grids and reference planes. The element proxy base holds
// the element.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Crosses as the native DatumExtentType::Enum by value, unchecked.
enum class DatumExtentTypeProxy : int32_t {
  Model = 0,
  ViewSpecific = 1,
};

class DatumPlaneProxy : public corebrix::DerivedProxy<DatumPlaneProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DatumPlaneProxy";
  using BaseType = ElementProxy;

  DatumPlaneProxy(DatumPlane* object, bool owned) : DerivedProxy(object, owned) {}
  explicit DatumPlaneProxy(DatumPlane* object) : DerivedProxy(object) {}

  // Null when the element is not a datum plane.
  DatumPlane* getNativeObjectAsDatumPlane() const {
    return corebrix::downcast<DatumPlane*>(getNativeObjectAsElement());
  }
};

clr::Ref<clr::Object> DatumPlaneProxy_DatumPlane_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
