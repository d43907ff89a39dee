#pragma once
// Filled-region types: the element type proxy at the root of the chain watches them.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class FilledRegionTypeProxy : public corebrix::DerivedProxy<FilledRegionTypeProxy, LineAndTextAttrSymbolProxy,
                                                            FilledRegionAttributes> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::FilledRegionTypeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& FilledRegionTypeProxy_FilledRegionAttributes_Creator =
    create<FilledRegionTypeProxy, FilledRegionAttributes>;

}  // namespace Quandrel::Zarpo::Proxy::DB
