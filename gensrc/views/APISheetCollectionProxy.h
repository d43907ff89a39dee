/*
 * Pairs the native SheetCollection with its proxy class and names the creator for the pair.
 */
#pragma once
// A collection of sheets: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Derives from ElementProxy, whereas the sheets themselves derive from ViewProxy, so a collection
// can't be used where a view is expected.
class SheetCollectionProxy
    : public corebrix::DerivedProxy<SheetCollectionProxy, DB::ElementProxy, SheetCollection> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SheetCollectionProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& SheetCollectionProxy_SheetCollection_Creator =
    create<SheetCollectionProxy, SheetCollection>;

}  // namespace Quandrel::Zarpo::Proxy::DB
