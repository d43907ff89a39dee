#pragma once
// The internal origin's display element: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class InternalOriginProxy : public corebrix::DerivedProxy<InternalOriginProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InternalOriginProxy";
  using BaseType = DB::ElementProxy;

  InternalOriginProxy(CoordinateSystemDisplayElem* object, bool owned);
};

clr::Ref<clr::Object> InternalOriginProxy_CoordinateSystemDisplayElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
