/*
 * Wraps an untyped Path3d pointer in a new managed proxy and passes the ownership flag on.
 */
#include "gensrc/elements/APIPath3dProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> Path3dProxy_Path3d_Creator(void* native, bool owned) {
  return clr::gcnew<Path3dProxy>(static_cast<Path3d*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
