#pragma once
// PointCloudInstance: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PointCloudInstanceProxy
    : public corebrix::DerivedProxy<PointCloudInstanceProxy, InstanceProxy, PointCloudInstance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointCloudInstanceProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& PointCloudInstanceProxy_PointCloudInstance_Creator =
    create<PointCloudInstanceProxy, PointCloudInstance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
