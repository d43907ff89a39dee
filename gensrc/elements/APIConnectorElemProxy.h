#pragma once
// ConnectorElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ConnectorElementProxy : public corebrix::DerivedProxy<ConnectorElementProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy";
  using BaseType = ElementProxy;

  ConnectorElementProxy(ConnectorElem* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ConnectorElementProxy(ConnectorElem* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  ConnectorElem* getNativeObjectAsConnectorElem() const {
    return corebrix::downcast<ConnectorElem*>(getNativeObjectAsElement());
  }
};

clr::Ref<clr::Object> ConnectorElementProxy_ConnectorElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
