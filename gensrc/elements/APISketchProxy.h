#pragma once
// Sketches: the sketch-base proxy holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/SketchBaseProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SketchProxy : public corebrix::DerivedProxy<SketchProxy, SketchBaseProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchProxy";
  using BaseType = SketchBaseProxy;

  SketchProxy(Sketch* object, bool owned) : DerivedProxy(object, owned) {}
  explicit SketchProxy(Sketch* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  Sketch* getNativeObjectAsSketch() const {
    return corebrix::downcast<Sketch*>(getNativeObjectAsSketchBase());
  }
};

clr::Ref<clr::Object> SketchProxy_Sketch_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
