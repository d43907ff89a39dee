/*
 * Pairs the native DBViewPlan with the proxy class for plan views and names its creator.
 */
#pragma once
// Plan views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Naming itself as the first argument lets the shared base template work with this exact proxy
// type.
class ViewPlanProxy : public corebrix::DerivedProxy<ViewPlanProxy, DB::ViewProxy, DBViewPlan> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewPlanProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ViewPlanProxy_DBViewPlan_Creator = create<ViewPlanProxy, DBViewPlan>;

}  // namespace Quandrel::Zarpo::Proxy::DB
