#pragma once
// BlendElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BlendProxy : public corebrix::DerivedProxy<BlendProxy, GenericFormProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BlendProxy";
  using BaseType = GenericFormProxy;

  BlendProxy(BlendElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit BlendProxy(BlendElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  BlendElem* getNativeObjectAsBlendElem() const { return getBlendElem(); }

 protected:
  BlendElem* getBlendElem() const { return corebrix::downcast<BlendElem*>(getElement()); }
};

clr::Ref<clr::Object> BlendProxy_BlendElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
