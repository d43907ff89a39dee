#include "gensrc/elements/APISketchPlaneProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> SketchPlaneProxy_SketchPlane_Creator(void* native, bool owned) {
  return clr::gcnew<SketchPlaneProxy>(static_cast<SketchPlane*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
