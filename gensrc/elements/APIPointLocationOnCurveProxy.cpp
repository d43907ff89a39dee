#include "gensrc/elements/APIPointLocationOnCurveProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

PointLocationOnCurveProxy::PointLocationOnCurveProxy(PointLocationOnCurve* object)
    : WeakOrOwnedProxy(object) {}

PointLocationOnCurve* PointLocationOnCurveProxy::getNativeObjectAsPointLocationOnCurve() {
  return getValidObject();
}

}  // namespace Quandrel::Zarpo::Proxy::DB
