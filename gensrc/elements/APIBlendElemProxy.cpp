/*
 * Wraps an untyped pointer in a BlendProxy; static_cast does not check that it really addresses a
 * BlendElem.
 */
#include "gensrc/elements/APIBlendElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> BlendProxy_BlendElem_Creator(void* native, bool owned) {
  return clr::gcnew<BlendProxy>(static_cast<BlendElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
