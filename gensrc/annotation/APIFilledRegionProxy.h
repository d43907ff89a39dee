#pragma once
// FilledRegion: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FilledRegionProxy : public corebrix::DerivedProxy<FilledRegionProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FilledRegionProxy";
  using BaseType = DB::ElementProxy;

  FilledRegionProxy(FilledRegion* object, bool owned);
};

clr::Ref<clr::Object> FilledRegionProxy_FilledRegion_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
