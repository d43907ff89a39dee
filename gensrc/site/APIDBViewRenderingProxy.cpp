/*
 * Wraps a native DBViewRendering in the managed ImageViewProxy, forwarding the ownership flag.
 */
#include "gensrc/site/APIDBViewRenderingProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

ImageViewProxy::ImageViewProxy(DBViewRendering* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> ImageViewProxy_DBViewRendering_Creator(void* native, bool owned) {
  // native must point to a DBViewRendering, since nothing checks it.
  return clr::gcnew<ImageViewProxy>(static_cast<DBViewRendering*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
