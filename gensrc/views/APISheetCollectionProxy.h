#pragma once
// A collection of sheets: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ElementProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SheetCollectionProxy : public corebrix::DerivedProxy<SheetCollectionProxy, DB::ElementProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SheetCollectionProxy";
  using BaseType = DB::ElementProxy;

  SheetCollectionProxy(SheetCollection* object, bool owned);
};

clr::Ref<clr::Object> SheetCollectionProxy_SheetCollection_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
