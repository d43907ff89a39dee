#pragma once
// A named project location: the element proxy at the root of the chain watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/site/APIInstanceProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectLocationProxy : public corebrix::DerivedProxy<ProjectLocationProxy, InstanceProxy, GeoLocation> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectLocationProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ProjectLocationProxy_GeoLocation_Creator = create<ProjectLocationProxy, GeoLocation>;

}  // namespace Quandrel::Zarpo::Proxy::DB
