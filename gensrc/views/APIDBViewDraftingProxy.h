#pragma once
// Sheets, whose native class is the drafting view class.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewSheetProxy : public corebrix::DerivedProxy<ViewSheetProxy, DB::ViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewSheetProxy";
  using BaseType = DB::ViewProxy;

  ViewSheetProxy(DBViewDrafting* object, bool owned);
};

clr::Ref<clr::Object> ViewSheetProxy_DBViewDrafting_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
