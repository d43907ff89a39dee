#include "gensrc/elements/APIGridProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> GridProxy_Grid_Creator(void* native, bool owned) {
  return clr::gcnew<GridProxy>(static_cast<Grid*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
