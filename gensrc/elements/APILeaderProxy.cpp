#include "gensrc/elements/APILeaderProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

LeaderProxy::LeaderProxy(Leader* object, bool owned) : WeakOrOwnedApiProxy(object, owned) {}

LeaderProxy::LeaderProxy(Leader* object) : WeakOrOwnedApiProxy(object) {}

Leader* LeaderProxy::getNativeObjectAsLeader() {
  return getValidObject();
}

clr::Ref<clr::Object> LeaderProxy_Leader_Creator(void* native, bool owned) {
  return clr::gcnew<LeaderProxy>(static_cast<Leader*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
