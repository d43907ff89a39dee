/*
 * Wraps a native DBViewAnonDrafting in a ViewDraftingProxy.
 */
#include "gensrc/views/APIDBViewAnonDraftingProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewDraftingProxy::ViewDraftingProxy(DBViewAnonDrafting* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ViewDraftingProxy_DBViewAnonDrafting_Creator(void* native, bool owned) {
  // native must not be a DBViewDrafting: that class belongs to ViewSheetProxy, and the cast
  // wouldn't notice the mix-up.
  return clr::gcnew<ViewDraftingProxy>(static_cast<DBViewAnonDrafting*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
