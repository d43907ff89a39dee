#include "gensrc/elements/APIConnectorElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ConnectorElementProxy_ConnectorElem_Creator(void* native, bool owned) {
  return clr::gcnew<ConnectorElementProxy>(static_cast<ConnectorElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
