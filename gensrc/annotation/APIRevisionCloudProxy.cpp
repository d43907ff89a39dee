/*
 * Builds managed proxies for native revision clouds.
 */
#include "gensrc/annotation/APIRevisionCloudProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

RevisionCloudProxy::RevisionCloudProxy(RevisionCloud* object, bool owned) : DerivedProxy(object, owned) {}

// No type check is made, so the caller must already know that native is a RevisionCloud.
clr::Ref<clr::Object> RevisionCloudProxy_RevisionCloud_Creator(void* native, bool owned) {
  return clr::gcnew<RevisionCloudProxy>(static_cast<RevisionCloud*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
