/*
 * Wraps a native ImageSymbol in an ImageTypeProxy.
 */
#include "gensrc/site/APIImageSymbolProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ImageTypeProxy::ImageTypeProxy(ImageSymbol* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ImageTypeProxy_ImageSymbol_Creator(void* native, bool owned) {
  // The static_cast trusts the caller: native must really be an ImageSymbol pointer.
  return clr::gcnew<ImageTypeProxy>(static_cast<ImageSymbol*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
