/*
 * Builds managed proxies for native model-text types.
 */
#include "gensrc/annotation/APIText3dAttrSymbolProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ModelTextTypeProxy::ModelTextTypeProxy(Text3dAttrSymbol* object, bool owned) : DerivedProxy(object, owned) {}

// A Text3dAttrSymbol comes out as a ModelTextTypeProxy, so a search by native name alone misses
// the class.
clr::Ref<clr::Object> ModelTextTypeProxy_Text3dAttrSymbol_Creator(void* native, bool owned) {
  return clr::gcnew<ModelTextTypeProxy>(static_cast<Text3dAttrSymbol*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
