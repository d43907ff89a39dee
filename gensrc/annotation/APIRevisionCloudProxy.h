#pragma once
// RevisionCloud: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RevisionCloudProxy : public corebrix::DerivedProxy<RevisionCloudProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RevisionCloudProxy";
  using BaseType = DB::ElementProxy;

  RevisionCloudProxy(RevisionCloud* object, bool owned);
};

clr::Ref<clr::Object> RevisionCloudProxy_RevisionCloud_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
