#pragma once
// A view placed on a sheet.

#include <dbapi/ElementProxy.h>

class Viewport;

namespace Quandrel::Zarpo::Proxy::DB {

class ViewportProxy : public ElementProxy {
 public:
  using BaseType = ElementProxy;

  ViewportProxy(Viewport* object, bool owned);
  explicit ViewportProxy(Viewport* object);

  // The watched element as a viewport; fails as getNativeObjectAsElement() does.
  Viewport* getNativeObjectAsViewport() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
