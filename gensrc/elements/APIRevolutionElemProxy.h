#pragma once
// RevolutionElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RevolutionProxy : public corebrix::DerivedProxy<RevolutionProxy, GenericFormProxy, RevolutionElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RevolutionProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  RevolutionElem* getNativeObjectAsRevolutionElem() const { return getRevolutionElem(); }

 protected:
  RevolutionElem* getRevolutionElem() const { return corebrix::downcast<RevolutionElem*>(getElement()); }
};

inline constexpr auto& RevolutionProxy_RevolutionElem_Creator = create<RevolutionProxy, RevolutionElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
