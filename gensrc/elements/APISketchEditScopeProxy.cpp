#include "gensrc/elements/APISketchEditScopeProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SketchEditScopeProxy_SketchEditScope_Creator(void* native, bool owned) {
  return clr::gcnew<SketchEditScopeProxy>(static_cast<SketchEditScope*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
