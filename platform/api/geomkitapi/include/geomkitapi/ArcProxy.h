/*
 * Gives a geometry proxy's native object back as an arc, failing once it is released.
 */
#pragma once
// A circular arc.

#include <geomkitapi/CurveProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class ArcProxy : public CurveProxy {
 public:
  using BaseType = CurveProxy;

  ArcProxy(GArc* object, bool owned) noexcept : BaseType(object, owned) {}

  // live() returns a GNode pointer; the unchecked downcast relies on the constructor having taken
  // a GArc.
  GArc* getNativeObjectAsGArc() const {
    return static_cast<GArc*>(live(u"Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsGArc", "GArc"));
  }
  const GArc* getNativeObjectAsConstGArc() const {
    return static_cast<const GArc*>(
        live(u"Quandrel::Zarpo::Proxy::DB::ArcProxy::getNativeObjectAsConstGArc", "GArc"));
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
