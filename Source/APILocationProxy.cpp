#include "Source/APILocationProxy.h"

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/String.h>
#include <dbapi/DocumentProxy.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "gensrc/elements/APIElementTransformUtilsProxy.h"
#include "runtime/Site.h"

namespace Quandrel::Zarpo::Proxy::DB {

// A null element proxy fails through Ref's null test before anything is kept.
LocationProxy::LocationProxy(const clr::Ref<ElementProxy>& pElement)
    : APIObjectProxy(pElement->getElement()), m_pElement(pElement) {}

bool LocationProxy::Move(const clr::Ref<LocationProxy>& self, const clr::Ref<XYZProxy>& translation) {
  if (!translation) {
    const corebrix::Site where = corebrix::Site::current();
    throw ArgumentNullExceptionProxy(
        FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()),
                                "Quandrel::Zarpo::Proxy::DB::LocationProxy::Move"),
        clr::str("moveVec"));
  }
  try {
    const clr::Ref<ElementProxy>& element = self->m_pElement;
    const clr::Ref<ElementIdProxy> id = ElementProxy::get_Id(element);
    const clr::Ref<DocumentProxy> document = ElementProxy::get_Document(element);
    // Only this call sees the document proxy, which borrows: nothing is left for a finalizer,
    // so it is freed here rather than queued to the finalizer thread.
    clr::GC::SuppressFinalize(document);
    ElementTransformUtilsProxy::MoveElement(document, id, translation);
  } catch (const ApplicationExceptionProxy&) {
    return false;
  }
  return true;
}

ADocument* LocationProxy::getADocument() const {
  return ElementProxy::get_Document(m_pElement)->getADocument();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
