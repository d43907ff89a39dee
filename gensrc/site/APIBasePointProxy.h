#pragma once
// The project base point or the survey point: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class BasePointProxy : public corebrix::DerivedProxy<BasePointProxy, DB::ElementProxy, BasePoint> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::BasePointProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& BasePointProxy_BasePoint_Creator = create<BasePointProxy, BasePoint>;

}  // namespace Quandrel::Zarpo::Proxy::DB
