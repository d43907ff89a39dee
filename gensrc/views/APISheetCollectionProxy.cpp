/*
 * Wraps a native SheetCollection in its proxy, with the owned flag forwarded unchanged.
 */
#include "gensrc/views/APISheetCollectionProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

SheetCollectionProxy::SheetCollectionProxy(SheetCollection* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> SheetCollectionProxy_SheetCollection_Creator(void* native, bool owned) {
  // native must point to a SheetCollection, because the cast can't check it.
  return clr::gcnew<SheetCollectionProxy>(static_cast<SheetCollection*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
