#pragma once
// A named project location: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectLocationProxy : public corebrix::DerivedProxy<ProjectLocationProxy, InstanceProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectLocationProxy";
  using BaseType = InstanceProxy;

  ProjectLocationProxy(GeoLocation* object, bool owned);
};

clr::Ref<clr::Object> ProjectLocationProxy_GeoLocation_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
