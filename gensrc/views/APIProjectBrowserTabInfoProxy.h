#pragma once
// The shown project-browser tab, which the application owns: its converter passes owned false,
// so the proxy watches it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectBrowserTabInfoProxy
    : public corebrix::WeakOrOwnedProxy<ProjectBrowserTabInfoProxy, ProjectBrowserTabInfo,
                                        "Quandrel::Zarpo::Proxy::DB::ProjectBrowserTabInfoProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectBrowserTabInfoProxy";

  ProjectBrowserTabInfoProxy(ProjectBrowserTabInfo* object, bool owned);

  ProjectBrowserTabInfo* getNativeObjectAsProjectBrowserTabInfo() { return getValidObject(); }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
