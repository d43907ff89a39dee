/*
 * Pairs the native DBViewSection with the proxy class for section views and names its creator.
 */
#pragma once
// Section views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewSectionProxy : public corebrix::DerivedProxy<ViewSectionProxy, DB::ViewProxy, DBViewSection> {
 public:
  // Holds the full name with its namespace, so moving or renaming the class means editing this
  // text as well.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewSectionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ViewSectionProxy_DBViewSection_Creator = create<ViewSectionProxy, DBViewSection>;

}  // namespace Quandrel::Zarpo::Proxy::DB
