/*
 * Turns a native ImageInstance into its proxy, passing the owned flag on unchanged.
 */
#include "gensrc/site/APIImageInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ImageInstanceProxy::ImageInstanceProxy(ImageInstance* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ImageInstanceProxy_ImageInstance_Creator(void* native, bool owned) {
  // A pointer to another class would be cast without an error.
  return clr::gcnew<ImageInstanceProxy>(static_cast<ImageInstance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
