#include "gensrc/elements/APILevelProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> LevelProxy_Level_Creator(void* native, bool owned) {
  return clr::gcnew<LevelProxy>(static_cast<Level*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
