#include "gensrc/elements/APIGridChainProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> MultiSegmentGridProxy_GridChain_Creator(void* native, bool owned) {
  return clr::gcnew<MultiSegmentGridProxy>(static_cast<GridChain*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
