#include <dbapi/DocumentProxy.h>
#include <dbapi/StandaloneNativeProxy.h>
#include <dbapi/ViewportProxy.h>

#include "ElementCast.h"
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>
#include <zarpodb/ADocument.h>

#include <source_location>
#include <string>

namespace Quandrel::Zarpo::Proxy::DB {

namespace dbapi_detail {

void throwDisposed(const char16_t* accessor, const char* nativeClass) {
  std::string message = "Cannot access disposed object of type ";
  message += nativeClass;
  message += '.';
  throw InvalidObjectExceptionProxy(
      FunctionIdProxy::Create(std::source_location::current().file_name(), __LINE__, accessor),
      clr::str(message));
}

}  // namespace dbapi_detail

DocumentProxy::DocumentProxy(ADocument* object, bool /*owned*/) : DocumentProxy(object) {}

DocumentProxy::DocumentProxy(ADocument* object) : BaseType(object, false) {
  if (object) m_access.emplace(*object);
}

ControlledConstDocAccess* DocumentProxy::getNativeObjectAsControlledConstDocAccess() const {
  (void)live(u"Quandrel::Zarpo::Proxy::DB::DocumentProxy::getNativeObjectAsControlledConstDocAccess",
             "ADocument");
  return &*m_access;
}

ViewportProxy::ViewportProxy(Viewport* object, bool owned) : ElementProxy(object, owned) {}
ViewportProxy::ViewportProxy(Viewport* object) : ElementProxy(object) {}

Viewport* ViewportProxy::getNativeObjectAsViewport() const {
  return elementCast<Viewport>(getNativeObjectAsElement());
}

}  // namespace Quandrel::Zarpo::Proxy::DB
