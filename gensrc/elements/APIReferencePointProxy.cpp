/*
 * Builds a managed proxy around an untyped pointer that must already address a ReferencePoint.
 */
#include "gensrc/elements/APIReferencePointProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> ReferencePointProxy_ReferencePoint_Creator(void* native, bool owned) {
  return clr::gcnew<ReferencePointProxy>(static_cast<ReferencePoint*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
