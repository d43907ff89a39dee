#pragma once
// ReferencePoint: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ReferencePointProxy : public corebrix::DerivedProxy<ReferencePointProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePointProxy";
  using BaseType = ElementProxy;

  ReferencePointProxy(ReferencePoint* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ReferencePointProxy(ReferencePoint* object) : DerivedProxy(object) {}

  // Null when the element is not a reference point.
  ReferencePoint* getPointElem() const { return corebrix::downcast<ReferencePoint*>(getElement()); }
  ReferencePoint* getNativeObjectAsReferencePoint() const { return getPointElem(); }
};

clr::Ref<clr::Object> ReferencePointProxy_ReferencePoint_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
