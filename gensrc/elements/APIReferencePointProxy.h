#pragma once
// ReferencePoint: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ReferencePointProxy : public corebrix::DerivedProxy<ReferencePointProxy, ElementProxy, ReferencePoint> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ReferencePointProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is not a reference point.
  ReferencePoint* getPointElem() const { return corebrix::downcast<ReferencePoint*>(getElement()); }
  ReferencePoint* getNativeObjectAsReferencePoint() const { return getPointElem(); }
};

inline constexpr auto& ReferencePointProxy_ReferencePoint_Creator =
    create<ReferencePointProxy, ReferencePoint>;

}  // namespace Quandrel::Zarpo::Proxy::DB
