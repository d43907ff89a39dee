#pragma once
// Base of every element proxy. The document owns its elements and may delete one while a proxy
// still refers to it, so the proxy watches the element through a ProxyLink instead of keeping a
// pointer that could dangle: once the element is gone the accessors fail with
// InvalidObjectExceptionProxy and no caller ever receives a dead pointer. (How the real library
// behaves there is not ours to know; this is the behaviour we chose.)

#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <clr/IDisposable.h>

class ADocument;
class Element;

namespace Quandrel::Zarpo::Proxy::DB {

class ElementProxy : public clr::IDisposable {
 public:
  // Element proxies borrow: whatever `owned` says, the document keeps the element.
  ElementProxy(Element* object, bool owned);
  explicit ElementProxy(Element* object);

  void Dispose() final;
  void Finalize() override;

  // The watched element; InvalidObjectExceptionProxy once it was deleted or never existed.
  Element* getElement() const;
  Element* getNativeObjectAsElement() const;

  // The element's id by value: the managed id proxy lives in a library we do not have yet.
  static ElementId get_Id(const clr::Ref<ElementProxy>& self);
  // The native document, until a document proxy exists to carry it.
  static ADocument* get_Document(const clr::Ref<ElementProxy>& self);

 protected:
  // Releases nothing: the element is the document's.
  virtual void Dispose(bool disposing);

 private:
  ProxyLink m_element;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
