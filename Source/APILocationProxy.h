#pragma once
// Where an element stands. The location borrows the element through its proxy; the document
// keeps the native element.

#include <clr/Object.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectProxy.h>

#include "runtime/Identity.h"

class ADocument;
class Element;

namespace Quandrel::Zarpo::Proxy::DB {

class XYZProxy;

class LocationProxy : public APIObjectProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationProxy";
  using BaseType = APIObjectProxy;

  explicit LocationProxy(const clr::Ref<ElementProxy>& pElement);

  // Moves the element by the vector through ElementTransformUtilsProxy::MoveElement: true when
  // moved, false when the move raised an ApplicationExceptionProxy (or a class derived from it);
  // any other exception passes. A null translation fails naming "moveVec".
  static bool Move(const clr::Ref<LocationProxy>& self, const clr::Ref<XYZProxy>& translation);

  Element* getElement() const { return m_pElement->getElement(); }
  const clr::Ref<ElementProxy>& getAPIElement() const noexcept { return m_pElement; }
  ADocument* getADocument() const;

 private:
  clr::Ref<ElementProxy> m_pElement;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
