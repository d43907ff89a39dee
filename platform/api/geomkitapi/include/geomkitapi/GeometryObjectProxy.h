#pragma once
// Base of the geometry proxies. Its equality is identity, null included.

#include <geomkit/Geometry.h>
#include <geomkitapi/GeomKitNativeProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class GeometryObjectProxy : public GeomKitNativeProxy<GNode> {
 public:
  using BaseType = GeomKitNativeProxy<GNode>;

  GeometryObjectProxy(GNode* object, bool owned) noexcept : BaseType(object, owned) {}
  // Out of line: the class's type record lives in this library, so whoever uses the class
  // links it, and its creators are registered.
  ~GeometryObjectProxy() override;

  GNode* getNativeObjectAsGNode() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsGNode", "GNode");
  }
  const GNode* getNativeObjectAsConstGNode() const {
    return live(u"Quandrel::Zarpo::Proxy::DB::GeometryObjectProxy::getNativeObjectAsConstGNode", "GNode");
  }

  static bool op_Equality(const clr::Ref<GeometryObjectProxy>& a,
                          const clr::Ref<GeometryObjectProxy>& b) noexcept {
    return a.get() == b.get();
  }
  friend bool operator==(const clr::Ref<GeometryObjectProxy>& a,
                         const clr::Ref<GeometryObjectProxy>& b) noexcept {
    return op_Equality(a, b);
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
