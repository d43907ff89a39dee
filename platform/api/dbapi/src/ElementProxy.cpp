#include <dbapi/ElementProxy.h>

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <dbapi/DocumentProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>
#include <zarpodb/Element.h>

namespace Quandrel::Zarpo::Proxy::DB {

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void throwElementGone(int32_t line) {
  throw InvalidObjectExceptionProxy(
      FunctionIdProxy::Create(__FILE__, line,
                              u"Quandrel::Zarpo::Proxy::DB::ElementProxy::getNativeObjectAsElement"),
      clr::str("The referenced object is not valid, possibly because it has been deleted from the "
               "database, or its creation was undone."));
}

}  // namespace

ElementProxy::ElementProxy(Element* object, bool /*owned*/) : ElementProxy(object) {}

// Its finalization would release nothing, so it is not registered for one: a dropped element
// proxy is freed at once on the dropping thread, link and all.
ElementProxy::ElementProxy(Element* object) : m_element(object ? object->asReferenceableClass() : nullptr) {
  clr::GC::SuppressFinalize(this);
}

void ElementProxy::Dispose(bool disposing) {
  // Directly on the root object: nothing held here needs a release; the link goes with the proxy.
  if (!disposing) clr::Object::Finalize();
}

void ElementProxy::raiseElementGone() {
  throwElementGone(__LINE__);
}

clr::Ref<ElementIdProxy> ElementProxy::get_Id(const clr::Ref<ElementProxy>& self) {
  return clr::gcnew<ElementIdProxy>(self->getNativeObjectAsElement()->getId());
}

clr::Ref<DocumentProxy> ElementProxy::get_Document(const clr::Ref<ElementProxy>& self) {
  ADocument* document = self->getNativeObjectAsElement()->getDocument();
  if (!document) return nullptr;
  return clr::gcnew<DocumentProxy>(document);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
