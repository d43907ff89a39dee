#pragma once
// Plan views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewPlanProxy : public corebrix::DerivedProxy<ViewPlanProxy, DB::ViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewPlanProxy";
  using BaseType = DB::ViewProxy;

  ViewPlanProxy(DBViewPlan* object, bool owned);
};

clr::Ref<clr::Object> ViewPlanProxy_DBViewPlan_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
