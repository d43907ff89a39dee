#pragma once
#include <dbapi/ElementProxy.h>

class ElementType;

namespace Quandrel::Zarpo::Proxy::DB {

class ElementTypeProxy : public ElementProxy {
 public:
  using BaseType = ElementProxy;
  ElementTypeProxy(ElementType* object, bool owned);
  explicit ElementTypeProxy(ElementType* object);

  // The watched element as an element type; fails as getNativeObjectAsElement() does.
  ElementType* getNativeObjectAsElementType() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
