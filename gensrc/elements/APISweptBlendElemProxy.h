#pragma once
// SweptBlendElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SweptBlendProxy : public corebrix::DerivedProxy<SweptBlendProxy, GenericFormProxy, SweptBlendElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SweptBlendProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  SweptBlendElem* getSweptBlendElem() const { return corebrix::downcast<SweptBlendElem*>(getElement()); }
  SweptBlendElem* getNativeObjectAsSweptBlendElem() const { return getSweptBlendElem(); }
};

inline constexpr auto& SweptBlendProxy_SweptBlendElem_Creator = create<SweptBlendProxy, SweptBlendElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
