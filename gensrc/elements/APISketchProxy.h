#pragma once
// Sketches: the sketch-base proxy holds the element.

#include <basekitapi/ElementIdProxy.h>
#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/SketchBaseProxy.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APISketchPlaneProxy.h"
#include "runtime/Identity.h"

#include "runtime/NativeInlines.h"
#include "runtime/DerivedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SketchProxy : public corebrix::DerivedProxy<SketchProxy, SketchBaseProxy, Sketch> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SketchProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class.
  Sketch* getNativeObjectAsSketch() const {
    return corebrix::downcast<Sketch*>(getNativeObjectAsSketchBase());
  }

  // Borrowed from the document; null when the sketch has no sketch plane.
  static clr::Ref<SketchPlaneProxy> get_SketchPlane(const clr::Ref<SketchProxy>& self);
  static clr::Ref<ElementIdProxy> get_OwnerId(const clr::Ref<SketchProxy>& self);
  // A new list, in the sketch's order.
  static clr::Ref<clr::IList<ElementIdProxy>> GetAllElements(const clr::Ref<SketchProxy>& self);
};

inline constexpr auto& SketchProxy_Sketch_Creator = create<SketchProxy, Sketch>;

}  // namespace Quandrel::Zarpo::Proxy::DB
