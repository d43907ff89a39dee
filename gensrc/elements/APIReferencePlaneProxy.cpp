#include "gensrc/elements/APIReferencePlaneProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ReferencePlaneProxy_RefPlane_Creator(void* native, bool owned) {
  return clr::gcnew<ReferencePlaneProxy>(static_cast<RefPlane*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
