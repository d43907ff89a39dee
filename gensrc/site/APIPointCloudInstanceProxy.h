#pragma once
// PointCloudInstance: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PointCloudInstanceProxy : public corebrix::DerivedProxy<PointCloudInstanceProxy, InstanceProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointCloudInstanceProxy";
  using BaseType = InstanceProxy;

  PointCloudInstanceProxy(PointCloudInstance* object, bool owned);
};

clr::Ref<clr::Object> PointCloudInstanceProxy_PointCloudInstance_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
