/*
 * Wraps a native GridAttributes in a new managed GridTypeProxy, passing on the owned flag.
 */
#include "gensrc/elements/APIGridAttributesProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> GridTypeProxy_GridAttributes_Creator(void* native, bool owned) {
  return clr::gcnew<GridTypeProxy>(static_cast<GridAttributes*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
