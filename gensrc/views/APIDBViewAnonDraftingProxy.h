#pragma once
// Drafting views; image views derive from it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewDraftingProxy : public corebrix::DerivedProxy<ViewDraftingProxy, DB::ViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewDraftingProxy";
  using BaseType = DB::ViewProxy;

  ViewDraftingProxy(DBViewAnonDrafting* object, bool owned);
};

clr::Ref<clr::Object> ViewDraftingProxy_DBViewAnonDrafting_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
