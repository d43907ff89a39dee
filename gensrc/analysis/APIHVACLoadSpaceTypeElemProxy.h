#pragma once
// HVACLoadSpaceTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class HVACLoadSpaceTypeProxy : public corebrix::DerivedProxy<HVACLoadSpaceTypeProxy, HVACLoadTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadSpaceTypeProxy";
  using BaseType = HVACLoadTypeProxy;

  HVACLoadSpaceTypeProxy(HVACLoadSpaceTypeElem* object, bool owned);
};

clr::Ref<clr::Object> HVACLoadSpaceTypeProxy_HVACLoadSpaceTypeElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
