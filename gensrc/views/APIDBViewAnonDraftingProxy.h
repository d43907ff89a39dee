/*
 * Pairs the native DBViewAnonDrafting with the proxy class for drafting views and names its
 * creator.
 */
#pragma once
// Drafting views; image views derive from it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The native class is DBViewAnonDrafting. The similarly named DBViewDrafting is wrapped by
// ViewSheetProxy, so don't match the two by name.
class ViewDraftingProxy
    : public corebrix::DerivedProxy<ViewDraftingProxy, DB::ViewProxy, DBViewAnonDrafting> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewDraftingProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ViewDraftingProxy_DBViewAnonDrafting_Creator =
    create<ViewDraftingProxy, DBViewAnonDrafting>;

}  // namespace Quandrel::Zarpo::Proxy::DB
