#include "gensrc/elements/APIFaceSplitterProxy.h"

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

clr::Ref<ElementIdProxy> FaceSplitterProxy::get_SplitElementId(const clr::Ref<FaceSplitterProxy>& self) {
  auto frame = enter<kClass, "SplitElementId::get">(self);
  return frame.run([&](FaceSplitterProxy& proxy) {
    return out<ElementIdProxy>(checked(proxy.getNativeObjectAsFaceSplitter())->getSplitElementId());
  });
}

clr::Ref<clr::IList<CurveLoopProxy>> FaceSplitterProxy::GetBoundaries(
    const clr::Ref<FaceSplitterProxy>& self) {
  auto frame = enter<kClass, "GetBoundaries">(self);
  return frame.run([&](FaceSplitterProxy& proxy) {
    // A named holder, so the loops move into their proxies; what a failing lookup leaves in it
    // goes with the array.
    OwnerArr<CurveLoop> boundaries = checked(proxy.getNativeObjectAsFaceSplitter())->getBoundaries();
    return out<clr::IList<CurveLoopProxy>>(boundaries);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
