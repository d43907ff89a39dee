#pragma once
// SweepElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SweepProxy : public corebrix::DerivedProxy<SweepProxy, GenericFormProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SweepProxy";
  using BaseType = GenericFormProxy;

  SweepProxy(SweepElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit SweepProxy(SweepElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  SweepElem* getNativeObjectAsSweepElem() const { return getSweepElem(); }

 protected:
  SweepElem* getSweepElem() const { return corebrix::downcast<SweepElem*>(getElement()); }
};

clr::Ref<clr::Object> SweepProxy_SweepElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
