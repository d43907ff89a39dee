#pragma once
// HVACLoadTypeElem: the element proxy base holds the element.

#include <clr/Object.h>
#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

class HVACLoadTypeProxy : public corebrix::DerivedProxy<HVACLoadTypeProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::Analysis::HVACLoadTypeProxy";
  using BaseType = DB::ElementProxy;

  HVACLoadTypeProxy(HVACLoadTypeElem* object, bool owned);
};

clr::Ref<clr::Object> HVACLoadTypeProxy_HVACLoadTypeElem_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
