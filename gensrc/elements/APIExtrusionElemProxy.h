#pragma once
// ExtrusionElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ExtrusionProxy : public corebrix::DerivedProxy<ExtrusionProxy, GenericFormProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ExtrusionProxy";
  using BaseType = GenericFormProxy;

  ExtrusionProxy(ExtrusionElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ExtrusionProxy(ExtrusionElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  ExtrusionElem* getNativeObjectAsExtrusionElem() const { return getExtrusionElem(); }

 protected:
  ExtrusionElem* getExtrusionElem() const { return corebrix::downcast<ExtrusionElem*>(getElement()); }
};

clr::Ref<clr::Object> ExtrusionProxy_ExtrusionElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
