#pragma once
// ProjectInfo: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ProjectInfoProxy : public corebrix::DerivedProxy<ProjectInfoProxy, ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ProjectInfoProxy";
  using BaseType = ElementProxy;

  ProjectInfoProxy(ProjectInfo* object, bool owned) : DerivedProxy(object, owned) {}
  explicit ProjectInfoProxy(ProjectInfo* object) : DerivedProxy(object) {}

  // Null when the element is of another class.
  ProjectInfo* getNativeObjectAsProjectInfo() const { return getProjectInfo(); }

 protected:
  ProjectInfo* getProjectInfo() const { return corebrix::downcast<ProjectInfo*>(getElement()); }
};

clr::Ref<clr::Object> ProjectInfoProxy_ProjectInfo_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
