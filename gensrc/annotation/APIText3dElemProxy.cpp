/*
 * Builds managed proxies for native model text.
 */
#include "gensrc/annotation/APIText3dElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ModelTextProxy::ModelTextProxy(Text3dElem* object, bool owned) : DerivedProxy(object, owned) {}

// The cast trusts the caller that native is a Text3dElem.
clr::Ref<clr::Object> ModelTextProxy_Text3dElem_Creator(void* native, bool owned) {
  return clr::gcnew<ModelTextProxy>(static_cast<Text3dElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
