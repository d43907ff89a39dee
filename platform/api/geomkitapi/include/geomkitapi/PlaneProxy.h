#pragma once
// A plane.

#include <geomkit/Geometry.h>
#include <geomkitapi/GeomKitNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class PlaneProxy : public GeomKitNativeProxy<Plane> {
 public:
  using BaseType = GeomKitNativeProxy<Plane>;

  PlaneProxy(Plane* object, bool owned) noexcept : BaseType(object, owned) {}
  // Out of line: the class's type record lives in this library, so whoever uses the class
  // links it, and its creators are registered.
  ~PlaneProxy() override;

  Plane* getNativeObjectAsPlane() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::PlaneProxy::getNativeObjectAsPlane", "Plane");
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
