#include "gensrc/elements/APIPointLocationOnCurveProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object)
    : WeakOrOwnedProxy(object) {}

PointLocationOnCurve* PointLocationOnCurveProxy::getNativeObjectAsPointLocationOnCurve() {
  return getValidObject();
}

clr::Ref<clr::Object> PointLocationOnCurveProxy_PointLocationOnCurve_Creator(void* native, bool owned) {
  return clr::gcnew<PointLocationOnCurveProxy>(static_cast<PointLocationOnCurve*>(native), owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
