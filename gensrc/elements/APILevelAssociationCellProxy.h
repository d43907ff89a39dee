#pragma once
// An element's association with a level. A proxy handed out by the database watches the cell,
// which the database may delete; one over a cell handed over to it owns it.

#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ElementIdProxy;
class ElementProxy;

class LevelAssociationDataProxy
    : public corebrix::WeakOrOwnedProxy<LevelAssociationDataProxy, LevelAssociationCell,
                                        "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LevelAssociationDataProxy";

  LevelAssociationDataProxy(LevelAssociationCell* object, bool owned);
  explicit LevelAssociationDataProxy(LevelAssociationCell* object);

  LevelAssociationCell* getNativeObjectAsLevelAssociationCell();

  // get_IsValidObject (no call frame) comes from the base.
  static clr::Ref<ElementIdProxy> GetAssociatedLevel(const clr::Ref<LevelAssociationDataProxy>& self);
  // A non-zero native code fails with InvalidOperationExceptionProxy.
  static void SetAssociatedLevel(const clr::Ref<LevelAssociationDataProxy>& self,
                                 const clr::Ref<ElementIdProxy>& levelId);
  static double GetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self);
  // A non-zero native code fails with InvalidOperationExceptionProxy.
  static void SetLevelOffset(const clr::Ref<LevelAssociationDataProxy>& self, double offset);
  // A proxy watching the element's cell; null when the element has none.
  static clr::Ref<LevelAssociationDataProxy> GetLevelAssociationData(const clr::Ref<ElementProxy>& element);
};

inline constexpr auto& LevelAssociationDataProxy_LevelAssociationCell_Creator =
    create<LevelAssociationDataProxy, LevelAssociationCell>;

}  // namespace Quandrel::Zarpo::Proxy::DB
