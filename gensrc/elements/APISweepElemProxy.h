#pragma once
// SweepElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SweepProxy : public corebrix::DerivedProxy<SweepProxy, GenericFormProxy, SweepElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SweepProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  SweepElem* getNativeObjectAsSweepElem() const { return getSweepElem(); }

 protected:
  SweepElem* getSweepElem() const { return corebrix::downcast<SweepElem*>(getElement()); }
};

inline constexpr auto& SweepProxy_SweepElem_Creator = create<SweepProxy, SweepElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
