#pragma once
// PointCloudType: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PointCloudTypeProxy : public corebrix::DerivedProxy<PointCloudTypeProxy, DB::ElementTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointCloudTypeProxy";
  using BaseType = DB::ElementTypeProxy;

  PointCloudTypeProxy(PointCloudType* object, bool owned);
};

clr::Ref<clr::Object> PointCloudTypeProxy_PointCloudType_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
