/*
 * Builds the proxy for a native PointCloudInstance.
 */
#include "gensrc/site/APIPointCloudInstanceProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

PointCloudInstanceProxy::PointCloudInstanceProxy(PointCloudInstance* object, bool owned)
    : DerivedProxy(object, owned) {}

// The result is typed as clr::Object, so a caller that needs the point cloud proxy has to cast it
// back.
clr::Ref<clr::Object> PointCloudInstanceProxy_PointCloudInstance_Creator(void* native, bool owned) {
  return clr::gcnew<PointCloudInstanceProxy>(static_cast<PointCloudInstance*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
