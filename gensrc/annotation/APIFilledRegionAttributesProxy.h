#pragma once
// Filled-region types: the element type proxy at the root of the chain watches them.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "runtime/OwnedValueProxy.h"
#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FilledRegionTypeProxy
    : public corebrix::DerivedProxy<FilledRegionTypeProxy, LineAndTextAttrSymbolProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FilledRegionTypeProxy";
  using BaseType = LineAndTextAttrSymbolProxy;

  FilledRegionTypeProxy(FilledRegionAttributes* object, bool owned);
};

clr::Ref<clr::Object> FilledRegionTypeProxy_FilledRegionAttributes_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
