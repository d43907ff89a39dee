/*
 * Wraps a native DBView3d in a View3DProxy.
 */
#include "gensrc/views/APIDBView3dProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

View3DProxy::View3DProxy(DBView3d* object, bool owned) : DerivedProxy(object, owned) {}

// owned is passed through as given; this function doesn't decide who owns the view.
clr::Ref<clr::Object> View3DProxy_DBView3d_Creator(void* native, bool owned) {
  return clr::gcnew<View3DProxy>(static_cast<DBView3d*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
