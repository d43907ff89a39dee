#pragma once
// HVACLoadBuildingTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class HVACLoadBuildingTypeProxy
    : public corebrix::DerivedProxy<HVACLoadBuildingTypeProxy, HVACLoadTypeProxy> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadBuildingTypeProxy";
  using BaseType = HVACLoadTypeProxy;

  HVACLoadBuildingTypeProxy(HVACLoadBuildingTypeElem* object, bool owned);
};

clr::Ref<clr::Object> HVACLoadBuildingTypeProxy_HVACLoadBuildingTypeElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
