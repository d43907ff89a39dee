#pragma once
// InsertableObj: the element-type proxy base holds the type.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class InsertableObjectProxy
    : public corebrix::DerivedProxy<InsertableObjectProxy, ElementTypeProxy, ElementType> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InsertableObjectProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  InsertableObj* getNativeObjectAsInsertableObj() const {
    return corebrix::downcast<InsertableObj*>(getElement());
  }
};

inline constexpr auto& InsertableObjectProxy_InsertableObj_Creator =
    create<InsertableObjectProxy, InsertableObj>;

}  // namespace Quandrel::Zarpo::Proxy::DB
