#pragma once
// Face splitters: the element proxy base holds the element.

#include <basekitapi/ElementIdProxy.h>
#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FaceSplitterProxy : public corebrix::DerivedProxy<FaceSplitterProxy, ElementProxy, FaceSplitter> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FaceSplitterProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the object is of another class.
  FaceSplitter* getNativeObjectAsFaceSplitter() const {
    return corebrix::downcast<FaceSplitter*>(getNativeObjectAsElement());
  }

  static clr::Ref<ElementIdProxy> get_SplitElementId(const clr::Ref<FaceSplitterProxy>& self);
  // One entry per loop, in order, each owning its loop; null where the splitter has none.
  static clr::Ref<clr::IList<CurveLoopProxy>> GetBoundaries(const clr::Ref<FaceSplitterProxy>& self);
};

inline constexpr auto& FaceSplitterProxy_FaceSplitter_Creator = create<FaceSplitterProxy, FaceSplitter>;

}  // namespace Quandrel::Zarpo::Proxy::DB
