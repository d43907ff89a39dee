#pragma once
// Elements placed with a transform; imports, point clouds, links and project locations derive
// from it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class InstanceProxy : public corebrix::DerivedProxy<InstanceProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InstanceProxy";
  using BaseType = DB::ElementProxy;

  InstanceProxy(Instance* object, bool owned);
};

clr::Ref<clr::Object> InstanceProxy_Instance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
