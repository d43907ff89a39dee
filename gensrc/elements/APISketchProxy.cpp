#include "gensrc/elements/APISketchProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SketchProxy_Sketch_Creator(void* native, bool owned) {
  return clr::gcnew<SketchProxy>(static_cast<Sketch*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
