#pragma once
// Where an element stands. The location borrows the element through its proxy; the document
// keeps the native element.

#include <clr/Object.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectProxy.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LocationProxy : public APIObjectProxy {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LocationProxy";
  using BaseType = APIObjectProxy;

  explicit LocationProxy(const clr::Ref<ElementProxy>& pElement);

  const clr::Ref<ElementProxy>& getAPIElement() const noexcept { return m_pElement; }

 private:
  clr::Ref<ElementProxy> m_pElement;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
