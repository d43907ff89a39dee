/*
 * Wraps a native DBViewSection in a ViewSectionProxy.
 */
#include "gensrc/views/APIDBViewSectionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewSectionProxy::ViewSectionProxy(DBViewSection* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ViewSectionProxy_DBViewSection_Creator(void* native, bool owned) {
  // The cast recovers the type that void* dropped, so native must be a DBViewSection pointer.
  return clr::gcnew<ViewSectionProxy>(static_cast<DBViewSection*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
