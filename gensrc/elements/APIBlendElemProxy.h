#pragma once
// BlendElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APIGenSweepProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BlendProxy : public corebrix::DerivedProxy<BlendProxy, GenericFormProxy, BlendElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BlendProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  BlendElem* getNativeObjectAsBlendElem() const { return getBlendElem(); }

 protected:
  BlendElem* getBlendElem() const { return corebrix::downcast<BlendElem*>(getElement()); }
};

inline constexpr auto& BlendProxy_BlendElem_Creator = create<BlendProxy, BlendElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
