/*
 * Implements the document and viewport proxies, neither of which owns its native object.
 */
#include <dbapi/DocumentProxy.h>
#include <dbapi/ViewportProxy.h>

#include "ElementCast.h"
#include <zarpodb/ADocument.h>

namespace Quandrel::Zarpo::Proxy::DB {

DocumentProxy::DocumentProxy(ADocument* object, bool /*owned*/) : DocumentProxy(object) {}

// Always borrows: the two-argument form drops owned and delegates here.
DocumentProxy::DocumentProxy(ADocument* object) : BaseType(object, false) {
  if (object) m_access.emplace(*object);
}

ControlledConstDocAccess* DocumentProxy::getNativeObjectAsControlledConstDocAccess() const {
  (void)live(u"Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsControlledConstDocAccess",
             "ADocument");
  // live() must run first: it throws for a null document, the one case where m_access was never
  // filled.
  return &*m_access;
}

ViewportProxy::ViewportProxy(Viewport* object, bool owned) : ElementProxy(object, owned) {}
ViewportProxy::ViewportProxy(Viewport* object) : ElementProxy(object) {}

Viewport* ViewportProxy::getNativeObjectAsViewport() const {
  return elementCast<Viewport>(getNativeObjectAsElement());
}

}  // namespace Quandrel::Zarpo::Proxy::DB
