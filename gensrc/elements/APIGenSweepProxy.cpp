/*
 * Wraps a native GenSweep in a new managed GenericFormProxy, passing on the owned flag.
 */
#include "gensrc/elements/APIGenSweepProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> GenericFormProxy_GenSweep_Creator(void* native, bool owned) {
  return clr::gcnew<GenericFormProxy>(static_cast<GenSweep*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
