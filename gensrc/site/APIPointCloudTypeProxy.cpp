/*
 * Wraps a native PointCloudType, the type element, as opposed to a placed PointCloudInstance.
 */
#include "gensrc/site/APIPointCloudTypeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

PointCloudTypeProxy::PointCloudTypeProxy(PointCloudType* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> PointCloudTypeProxy_PointCloudType_Creator(void* native, bool owned) {
  // native must be a PointCloudType pointer, since void* carries no class.
  return clr::gcnew<PointCloudTypeProxy>(static_cast<PointCloudType*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
