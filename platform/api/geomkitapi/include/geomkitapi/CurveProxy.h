/*
 * Gives a geometry proxy's native object back as a curve, failing once it is released.
 */
#pragma once
// A bounded curve; the base of the line and arc proxies.

#include <geomkitapi/GeometryObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class CurveProxy : public GeometryObjectProxy {
 public:
  using BaseType = GeometryObjectProxy;

  // Line and arc proxies pass their objects through here, so the GCurve accessors work on them
  // too.
  CurveProxy(GCurve* object, bool owned) noexcept : BaseType(object, owned) {}

  GCurve* getNativeObjectAsGCurve() const {
    return static_cast<GCurve*>(
        live(u"Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsGCurve", "GCurve"));
  }
  const GCurve* getNativeObjectAsConstGCurve() const {
    return static_cast<const GCurve*>(
        live(u"Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsConstGCurve", "GCurve"));
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
