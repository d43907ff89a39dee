#pragma once
// Base of the slow element filters. Not an element: the proxy holds the native filter itself,
// owning it (made by a public constructor, or handed over) or borrowing it from its creator.

#include <foundation/NativeObjectProxy.h>

class ElementSlowFilter;

namespace Quandrel::Zarpo::Proxy::DB {

class ElementSlowFilterProxy : public NativeObjectProxy<ElementSlowFilter> {
 public:
  ElementSlowFilterProxy(ElementSlowFilter* object, bool owned);
  // Takes ownership.
  explicit ElementSlowFilterProxy(ElementSlowFilter* object);

  // InvalidObjectExceptionProxy once the proxy was disposed (or made over no filter).
  ElementSlowFilter* getNativeObjectAsElementSlowFilter() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
