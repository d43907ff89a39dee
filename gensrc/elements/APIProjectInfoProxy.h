#pragma once
// ProjectInfo: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectInfoProxy : public corebrix::DerivedProxy<ProjectInfoProxy, ElementProxy, ProjectInfo> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectInfoProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is of another class.
  ProjectInfo* getNativeObjectAsProjectInfo() const { return getProjectInfo(); }

 protected:
  ProjectInfo* getProjectInfo() const { return corebrix::downcast<ProjectInfo*>(getElement()); }
};

inline constexpr auto& ProjectInfoProxy_ProjectInfo_Creator = create<ProjectInfoProxy, ProjectInfo>;

}  // namespace Quandrel::Zarpo::Proxy::DB
