#pragma once
// A sequence of curves.

#include <geomkit/Geometry.h>
#include <geomkitapi/GeomKitNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class CurveLoopProxy : public GeomKitNativeProxy<CurveLoop> {
 public:
  using BaseType = GeomKitNativeProxy<CurveLoop>;

  CurveLoopProxy(CurveLoop* object, bool owned) noexcept : BaseType(object, owned) {}
  // Out of line: the class's type record lives in this library, so whoever uses the class
  // links it, and its creators are registered.
  ~CurveLoopProxy() override;

  CurveLoop* getNativeObjectAsCurveLoop() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::CurveLoopProxy::getNativeObjectAsCurveLoop", "CurveLoop");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
