/*
 * Builds a SweepProxy around an untyped native pointer, passing the ownership flag on unchanged.
 */
#include "gensrc/elements/APISweepElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SweepProxy_SweepElem_Creator(void* native, bool owned) {
  return clr::gcnew<SweepProxy>(static_cast<SweepElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
