/*
 * Makes a new HVACLoadSpaceTypeProxy around an untyped native pointer and leaves the meaning of
 * owned to the base classes.
 */
#include "gensrc/analysis/APIHVACLoadSpaceTypeElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

HVACLoadSpaceTypeProxy::HVACLoadSpaceTypeProxy(HVACLoadSpaceTypeElem* object, bool owned)
    : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> HVACLoadSpaceTypeProxy_HVACLoadSpaceTypeElem_Creator(void* native, bool owned) {
  // native must be an HVACLoadSpaceTypeElem, as the cast does not check.
  return clr::gcnew<HVACLoadSpaceTypeProxy>(static_cast<HVACLoadSpaceTypeElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
