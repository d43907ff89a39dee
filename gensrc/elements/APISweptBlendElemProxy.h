#pragma once
// SweptBlendElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SweptBlendProxy : public corebrix::DerivedProxy<SweptBlendProxy, GenericFormProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SweptBlendProxy";
  using BaseType = GenericFormProxy;

  SweptBlendProxy(SweptBlendElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit SweptBlendProxy(SweptBlendElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  SweptBlendElem* getSweptBlendElem() const { return corebrix::downcast<SweptBlendElem*>(getElement()); }
  SweptBlendElem* getNativeObjectAsSweptBlendElem() const { return getSweptBlendElem(); }
};

clr::Ref<clr::Object> SweptBlendProxy_SweptBlendElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
