#pragma once
// GenSweep: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/CombinableElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GenericFormProxy : public corebrix::DerivedProxy<GenericFormProxy, CombinableElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GenericFormProxy";
  using BaseType = CombinableElementProxy;

  GenericFormProxy(GenSweep* object, bool owned) : DerivedProxy(object, owned) {}
  explicit GenericFormProxy(GenSweep* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  GenSweep* getNativeObjectAsGenSweep() const { return getGenSweep(); }

 protected:
  GenSweep* getGenSweep() const { return corebrix::downcast<GenSweep*>(getElement()); }
};

clr::Ref<clr::Object> GenericFormProxy_GenSweep_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
