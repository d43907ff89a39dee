#pragma once
// Wraps a geometry object in the proxy of its most specific class.

#include <clr/Object.h>

class GNode;

namespace Quandrel::Zarpo::Proxy::DB {

class GeometryObjectProxy;

class CoVisitorUtil {
 public:
  CoVisitorUtil() = delete;

  // A new proxy that borrows the object: a LineProxy for a line, an ArcProxy for an arc, a
  // CurveProxy for another curve, a SolidProxy, an EdgeProxy, else a GeometryObjectProxy.
  // Null for null.
  static clr::Ref<GeometryObjectProxy> dynamicConstruct(const GNode* object);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
