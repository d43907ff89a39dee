#include "gensrc/elements/APILevelAssociationCellProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

LevelAssociationDataProxy::LevelAssociationDataProxy(LevelAssociationCell* object)
    : WeakOrOwnedProxy(object) {}

LevelAssociationCell* LevelAssociationDataProxy::getNativeObjectAsLevelAssociationCell() {
  return getValidObject();
}

clr::Ref<clr::Object> LevelAssociationDataProxy_LevelAssociationCell_Creator(void* native, bool owned) {
  return clr::gcnew<LevelAssociationDataProxy>(static_cast<LevelAssociationCell*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
