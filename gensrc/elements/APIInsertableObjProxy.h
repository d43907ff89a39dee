#pragma once
// InsertableObj: the element-type proxy base holds the type.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class InsertableObjectProxy : public corebrix::DerivedProxy<InsertableObjectProxy, ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InsertableObjectProxy";
  using BaseType = ElementTypeProxy;

  InsertableObjectProxy(ElementType* object, bool owned) : DerivedProxy(object, owned) {}
  explicit InsertableObjectProxy(ElementType* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  InsertableObj* getNativeObjectAsInsertableObj() const {
    return corebrix::downcast<InsertableObj*>(getElement());
  }
};

clr::Ref<clr::Object> InsertableObjectProxy_InsertableObj_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
