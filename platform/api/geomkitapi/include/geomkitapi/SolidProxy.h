/*
 * Gives a geometry proxy's native object back as a read-only GBRep.
 */
#pragma once
// A solid.

#include <geomkitapi/GeometryObjectProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class SolidProxy : public GeometryObjectProxy {
 public:
  using BaseType = GeometryObjectProxy;

  SolidProxy(GBRep* object, bool owned) noexcept : BaseType(object, owned) {}

  // The unchecked cast relies on the constructor's GBRep parameter; a released proxy throws first.
  const GBRep* getNativeObjectAsConstGBRep() const {
    return static_cast<const GBRep*>(
        live(u"Quandrel::Zarpo::Proxy::DB::SolidProxy::getNativeObjectAsConstGBRep", "GBRep"));
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
