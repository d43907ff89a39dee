#pragma once
// Face splitters: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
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
};

inline constexpr auto& FaceSplitterProxy_FaceSplitter_Creator = create<FaceSplitterProxy, FaceSplitter>;

}  // namespace Quandrel::Zarpo::Proxy::DB
