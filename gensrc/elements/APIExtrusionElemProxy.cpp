/*
 * Wraps a native ExtrusionElem in a new managed ExtrusionProxy, passing on the owned flag.
 */
#include "gensrc/elements/APIExtrusionElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ExtrusionProxy_ExtrusionElem_Creator(void* native, bool owned) {
  return clr::gcnew<ExtrusionProxy>(static_cast<ExtrusionElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
