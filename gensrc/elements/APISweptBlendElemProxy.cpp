/*
 * Builds a SweptBlendProxy around an untyped native pointer, passing the ownership flag on
 * unchanged.
 */
#include "gensrc/elements/APISweptBlendElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SweptBlendProxy_SweptBlendElem_Creator(void* native, bool owned) {
  return clr::gcnew<SweptBlendProxy>(static_cast<SweptBlendElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
