#pragma once
// ExtrusionElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ExtrusionProxy : public corebrix::DerivedProxy<ExtrusionProxy, GenericFormProxy, ExtrusionElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ExtrusionProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  ExtrusionElem* getNativeObjectAsExtrusionElem() const { return getExtrusionElem(); }

 protected:
  ExtrusionElem* getExtrusionElem() const { return corebrix::downcast<ExtrusionElem*>(getElement()); }
};

inline constexpr auto& ExtrusionProxy_ExtrusionElem_Creator = create<ExtrusionProxy, ExtrusionElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
