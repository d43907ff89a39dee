/*
 * Turns an untyped pointer to a RevolutionElem into a managed proxy, forwarding the owned flag.
 */
#include "gensrc/elements/APIRevolutionElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> RevolutionProxy_RevolutionElem_Creator(void* native, bool owned) {
  return clr::gcnew<RevolutionProxy>(static_cast<RevolutionElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
