#pragma once
// Base of every element proxy. The document owns its elements and may delete one while a proxy
// still refers to it, so the proxy watches the element through a ProxyLink instead of keeping a
// pointer that could dangle: once the element is gone the accessors fail with
// InvalidObjectExceptionProxy and no caller ever receives a dead pointer. (How the real library
// behaves there is not ours to know; this is the behaviour we chose.)

#include <cstdint>
#include <type_traits>

#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <foundation/DisposableObject.h>
#include <zarpodb/Element.h>

class ADocument;

namespace Quandrel::Zarpo::Proxy::DB {

class DocumentProxy;
class ElementIdProxy;
class ParameterProxy;
enum class BuiltInParameterProxy : int64_t;

class ElementProxy : public DisposableObject {
 public:
  // Element proxies borrow: whatever `owned` says, the document keeps the element.
  ElementProxy(Element* object, bool owned);
  explicit ElementProxy(Element* object);

  using DisposableObject::Dispose;

  // The watched element; InvalidObjectExceptionProxy once it was deleted or never existed.
  // Inline: every element member reaches its object through it.
  Element* getElement() const { return getNativeObjectAsElement(); }
  Element* getNativeObjectAsElement() const {
    ReferenceableClass* target = m_element.ptr();
    if (!target) [[unlikely]]
      raiseElementGone();
    // Only elements are ever linked here, so the record's target is the Element part's base.
    return static_cast<Element*>(target);
  }

  // A new id proxy holding a copy of the element's id.
  static clr::Ref<ElementIdProxy> get_Id(const clr::Ref<ElementProxy>& self);
  // A new proxy of the element's document, which it borrows; null for an element outside any.
  static clr::Ref<DocumentProxy> get_Document(const clr::Ref<ElementProxy>& self);
  // The Parameter indexer over built-in parameters: null when the element does not carry it.
  // Over a handle of any element proxy class, so no base handle is made for the call.
  template <class P>
    requires std::is_base_of_v<ElementProxy, P>
  static clr::Ref<ParameterProxy> get_Parameter(const clr::Ref<P>& self, BuiltInParameterProxy parameterId) {
    return parameterOf(*self, parameterId);
  }

 protected:
  // Releases nothing: the element is the document's.
  void Dispose(bool disposing) override;

 private:
  [[noreturn, gnu::cold]] static void raiseElementGone();
  static clr::Ref<ParameterProxy> parameterOf(const ElementProxy& self, BuiltInParameterProxy parameterId);

  ProxyLink m_element;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
