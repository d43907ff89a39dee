/*
 * Wraps an untyped native pointer, which must already address a ProjectInfo, in a new proxy.
 */
#include "gensrc/elements/APIProjectInfoProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ProjectInfoProxy_ProjectInfo_Creator(void* native, bool owned) {
  return clr::gcnew<ProjectInfoProxy>(static_cast<ProjectInfo*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
