#pragma once
// An element's association with a level. A proxy handed out by the database watches the cell,
// which the database may delete; one over a cell handed over to it owns it.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>

#include "runtime/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class LevelAssociationDataProxy
    : public corebrix::WeakOrOwnedProxy<LevelAssociationDataProxy, LevelAssociationCell,
                                        "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy";
  using BaseType = clr::Object;

  LevelAssociationDataProxy(LevelAssociationCell* object, bool owned);
  explicit LevelAssociationDataProxy(LevelAssociationCell* object);

  LevelAssociationCell* getNativeObjectAsLevelAssociationCell();
};

clr::Ref<clr::Object> LevelAssociationDataProxy_LevelAssociationCell_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
