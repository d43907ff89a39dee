#pragma once
// A plan view's range. Its converter copies the range and passes owned true.

#include <clr/Object.h>
#include <corebrixdb/Views.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class PlanViewRangeProxy
    : public corebrix::OwnedValueProxy<PlanViewRangeProxy, PlanViewRange,
                                       "Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy", "PlanViewRange"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PlanViewRangeProxy";

  PlanViewRangeProxy(PlanViewRange* object, bool owned);

  PlanViewRange* getNativeObjectAsPlanViewRange();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
