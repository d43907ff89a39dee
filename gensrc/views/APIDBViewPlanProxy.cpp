/*
 * Builds the proxy for a native DBViewPlan.
 */
#include "gensrc/views/APIDBViewPlanProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewPlanProxy::ViewPlanProxy(DBViewPlan* object, bool owned) : DerivedProxy(object, owned) {}

// native must point to a DBViewPlan; a pointer to another view class would pass unnoticed.
clr::Ref<clr::Object> ViewPlanProxy_DBViewPlan_Creator(void* native, bool owned) {
  return clr::gcnew<ViewPlanProxy>(static_cast<DBViewPlan*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
