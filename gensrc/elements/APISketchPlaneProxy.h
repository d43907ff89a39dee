#pragma once
// Sketch planes; other proxies lend theirs to native code through getNativeObjectAsSketchPlane().

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Where a profile's plane lies along its path.
enum class ProfilePlaneLocationProxy : int32_t {
  Start = 0,
  MidPoint = 1,
  End = 2,
};

class SketchPlaneProxy : public corebrix::DerivedProxy<SketchPlaneProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchPlaneProxy";
  using BaseType = ElementProxy;

  SketchPlaneProxy(SketchPlane* object, bool owned) : DerivedProxy(object, owned) {}
  explicit SketchPlaneProxy(SketchPlane* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  SketchPlane* getNativeObjectAsSketchPlane() const {
    return corebrix::downcast<SketchPlane*>(getNativeObjectAsElement());
  }
};

clr::Ref<clr::Object> SketchPlaneProxy_SketchPlane_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
