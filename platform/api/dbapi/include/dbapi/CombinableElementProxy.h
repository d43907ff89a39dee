#pragma once
// Base of the elements that take part in geometry combinations (family forms).

#include <dbapi/ElementProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class CombinableElementProxy : public ElementProxy {
 public:
  using BaseType = ElementProxy;
  CombinableElementProxy(Element* object, bool owned);
  explicit CombinableElementProxy(Element* object);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
