#pragma once
// RevolutionElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RevolutionProxy : public corebrix::DerivedProxy<RevolutionProxy, GenericFormProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RevolutionProxy";
  using BaseType = GenericFormProxy;

  RevolutionProxy(RevolutionElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit RevolutionProxy(RevolutionElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  RevolutionElem* getNativeObjectAsRevolutionElem() const { return getRevolutionElem(); }

 protected:
  RevolutionElem* getRevolutionElem() const { return corebrix::downcast<RevolutionElem*>(getElement()); }
};

clr::Ref<clr::Object> RevolutionProxy_RevolutionElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
