#include "gensrc/elements/APIDatumPlaneProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

clr::Ref<clr::Object> DatumPlaneProxy_DatumPlane_Creator(void* native, bool owned) {
  return clr::gcnew<DatumPlaneProxy>(static_cast<DatumPlane*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
