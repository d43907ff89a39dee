#pragma once
// Face splitters: the element proxy base holds the element.

#include <basekitapi/ElementIdProxy.h>
#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <geomkitapi/CurveLoopProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FaceSplitterProxy : public corebrix::DerivedProxy<FaceSplitterProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FaceSplitterProxy";
  using BaseType = ElementProxy;

  FaceSplitterProxy(FaceSplitter* object, bool owned) : DerivedProxy(object, owned) {}
  explicit FaceSplitterProxy(FaceSplitter* object) : DerivedProxy(object) {}

  // Null when the object is of another class.
  FaceSplitter* getNativeObjectAsFaceSplitter() const {
    return corebrix::downcast<FaceSplitter*>(getNativeObjectAsElement());
  }

  static clr::Ref<ElementIdProxy> get_SplitElementId(const clr::Ref<FaceSplitterProxy>& self);
  // One entry per loop, in order, each owning its loop; null where the splitter has none.
  static clr::Ref<clr::IList<CurveLoopProxy>> GetBoundaries(const clr::Ref<FaceSplitterProxy>& self);
};

clr::Ref<clr::Object> FaceSplitterProxy_FaceSplitter_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
