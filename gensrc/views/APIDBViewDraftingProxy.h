/*
 * Pairs the native DBViewDrafting with the proxy class for sheets and names its creator.
 */
#pragma once
// Sheets, whose native class is the drafting view class.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Derives straight from ViewProxy, so a sheet is not a ViewDraftingProxy, although its native
// class name suggests it.
class ViewSheetProxy : public corebrix::DerivedProxy<ViewSheetProxy, DB::ViewProxy, DBViewDrafting> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewSheetProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ViewSheetProxy_DBViewDrafting_Creator = create<ViewSheetProxy, DBViewDrafting>;

}  // namespace Quandrel::Zarpo::Proxy::DB
