/*
 * Connects the native FilledRegion to its managed proxy, which takes its constructors from
 * DerivedProxy and leaves the object to DB::ElementProxy.
 */
#pragma once
// FilledRegion: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FilledRegionProxy : public corebrix::DerivedProxy<FilledRegionProxy, DB::ElementProxy, FilledRegion> {
 public:
  // A literal, so renaming the class or its namespace does not update it.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FilledRegionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& FilledRegionProxy_FilledRegion_Creator = create<FilledRegionProxy, FilledRegion>;

}  // namespace Quandrel::Zarpo::Proxy::DB
