/*
 * Wraps an untyped LineAndTextAttrSymbol pointer in a new managed proxy and passes the ownership
 * flag on.
 */
#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> LineAndTextAttrSymbolProxy_LineAndTextAttrSymbol_Creator(void* native, bool owned) {
  return clr::gcnew<LineAndTextAttrSymbolProxy>(static_cast<LineAndTextAttrSymbol*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
