#pragma once
// The project's position on its site. Its converter copies it and passes owned true.

#include <clr/Object.h>
#include <corebrixdb/Site.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectPositionProxy
    : public corebrix::OwnedValueProxy<ProjectPositionProxy, ProjectPosition,
                                       "Quandrel::Zarpo::Proxy::DB::ProjectPositionProxy",
                                       "ProjectPosition"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectPositionProxy";

  ProjectPositionProxy(ProjectPosition* object, bool owned);

  ProjectPosition* getNativeObjectAsProjectPosition();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
