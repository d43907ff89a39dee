#pragma once
// Elements placed with a transform; imports, point clouds, links and project locations derive
// from it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class InstanceProxy : public corebrix::DerivedProxy<InstanceProxy, DB::ElementProxy, Instance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InstanceProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& InstanceProxy_Instance_Creator = create<InstanceProxy, Instance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
