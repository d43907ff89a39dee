/*
 * Gives a geometry proxy's native object back as a read-only edge.
 */
#pragma once
// An edge of a solid.

#include <geomkitapi/GeometryObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class EdgeProxy : public GeometryObjectProxy {
 public:
  using BaseType = GeometryObjectProxy;

  EdgeProxy(GEdge* object, bool owned) noexcept : BaseType(object, owned) {}

  // The cast is unchecked and relies on the constructor's GEdge parameter.
  const GEdge* getNativeObjectAsConstGEdge() const {
    return static_cast<const GEdge*>(
        live(u"Quandrel::Zarpo::Proxy::DB::EdgeProxy::getNativeObjectAsConstGEdge", "GEdge"));
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
