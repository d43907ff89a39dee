/*
 * Connects the native RevisionCloud to a managed element proxy, with DerivedProxy supplying the
 * constructors and DB::ElementProxy dealing with the object.
 */
#pragma once
// RevisionCloud: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class RevisionCloudProxy
    : public corebrix::DerivedProxy<RevisionCloudProxy, DB::ElementProxy, RevisionCloud> {
 public:
  // Fixed text that does not follow a rename of the class.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::RevisionCloudProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& RevisionCloudProxy_RevisionCloud_Creator = create<RevisionCloudProxy, RevisionCloud>;

}  // namespace Quandrel::Zarpo::Proxy::DB
