/*
 * Wraps an untyped LevelAttributes pointer in a new managed proxy and passes the ownership flag
 * on.
 */
#include "gensrc/elements/APILevelAttributesProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> LevelTypeProxy_LevelAttributes_Creator(void* native, bool owned) {
  return clr::gcnew<LevelTypeProxy>(static_cast<LevelAttributes*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
