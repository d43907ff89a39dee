/*
 * Wraps a native DBViewDrafting in a ViewSheetProxy.
 */
#include "gensrc/views/APIDBViewDraftingProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ViewSheetProxy::ViewSheetProxy(DBViewDrafting* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ViewSheetProxy_DBViewDrafting_Creator(void* native, bool owned) {
  // Despite its name, DBViewDrafting yields the sheet proxy here, not ViewDraftingProxy.
  return clr::gcnew<ViewSheetProxy>(static_cast<DBViewDrafting*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
