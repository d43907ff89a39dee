#include "gensrc/elements/APIFaceSplitterProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> FaceSplitterProxy_FaceSplitter_Creator(void* native, bool owned) {
  return clr::gcnew<FaceSplitterProxy>(static_cast<FaceSplitter*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
