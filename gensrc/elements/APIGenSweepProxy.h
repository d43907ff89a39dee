#pragma once
// GenSweep: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/CombinableElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class GenericFormProxy : public corebrix::DerivedProxy<GenericFormProxy, CombinableElementProxy, GenSweep> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::GenericFormProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  GenSweep* getNativeObjectAsGenSweep() const { return getGenSweep(); }

 protected:
  GenSweep* getGenSweep() const { return corebrix::downcast<GenSweep*>(getElement()); }
};

inline constexpr auto& GenericFormProxy_GenSweep_Creator = create<GenericFormProxy, GenSweep>;

}  // namespace Quandrel::Zarpo::Proxy::DB
