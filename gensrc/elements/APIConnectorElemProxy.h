#pragma once
// ConnectorElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ConnectorElementProxy
    : public corebrix::DerivedProxy<ConnectorElementProxy, ElementProxy, ConnectorElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ConnectorElementProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  ConnectorElem* getNativeObjectAsConnectorElem() const {
    return corebrix::downcast<ConnectorElem*>(getNativeObjectAsElement());
  }
};

inline constexpr auto& ConnectorElementProxy_ConnectorElem_Creator =
    create<ConnectorElementProxy, ConnectorElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
