#pragma once
// IndependentTag: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class IndependentTagProxy : public corebrix::DerivedProxy<IndependentTagProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::IndependentTagProxy";
  using BaseType = DB::ElementProxy;

  IndependentTagProxy(IndependentTag* object, bool owned);
};

clr::Ref<clr::Object> IndependentTagProxy_IndependentTag_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
