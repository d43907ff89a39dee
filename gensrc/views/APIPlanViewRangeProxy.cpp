/*
 * Holds a plan view's range for its proxy.
 */
#include "gensrc/views/APIPlanViewRangeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// With owned true the proxy takes the range over from the caller.
PlanViewRangeProxy::PlanViewRangeProxy(PlanViewRange* object, bool owned) : OwnedValueProxy(object, owned) {}

PlanViewRange* PlanViewRangeProxy::getNativeObjectAsPlanViewRange() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
