#pragma once
// Section views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewSectionProxy : public corebrix::DerivedProxy<ViewSectionProxy, DB::ViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewSectionProxy";
  using BaseType = DB::ViewProxy;

  ViewSectionProxy(DBViewSection* object, bool owned);
};

clr::Ref<clr::Object> ViewSectionProxy_DBViewSection_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
