/*
 * Creates the general load type's proxy from an untyped pointer, with the ownership flag passed
 * through.
 */
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"

namespace Quandrel::Zarpo::Proxy::DB::Analysis {

HVACLoadTypeProxy::HVACLoadTypeProxy(HVACLoadTypeElem* object, bool owned) : DerivedProxy(object, owned) {}

clr::Ref<clr::Object> HVACLoadTypeProxy_HVACLoadTypeElem_Creator(void* native, bool owned) {
  // The caller vouches for the pointer's class; the cast cannot.
  return clr::gcnew<HVACLoadTypeProxy>(static_cast<HVACLoadTypeElem*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Analysis
