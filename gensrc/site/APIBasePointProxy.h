#pragma once
// The project base point or the survey point: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BasePointProxy : public corebrix::DerivedProxy<BasePointProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BasePointProxy";
  using BaseType = DB::ElementProxy;

  BasePointProxy(BasePoint* object, bool owned);
};

clr::Ref<clr::Object> BasePointProxy_BasePoint_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
