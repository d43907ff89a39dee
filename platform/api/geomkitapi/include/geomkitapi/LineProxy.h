/*
 * Gives a geometry proxy's native object back as a line, failing once it is released.
 */
#pragma once
// A bounded line.

#include <geomkitapi/CurveProxy.h>

namespace Quandrel::Zarpo::Proxy::DB {

class LineProxy : public CurveProxy {
 public:
  using BaseType = CurveProxy;

  LineProxy(GLine* object, bool owned) noexcept : BaseType(object, owned) {}

  // The downcast from GNode is unchecked; it holds because the constructor accepts only a GLine.
  GLine* getNativeObjectAsGLine() const {
    return static_cast<GLine*>(
        live(u"Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsGLine", "GLine"));
  }
  const GLine* getNativeObjectAsConstGLine() const {
    return static_cast<const GLine*>(
        live(u"Quandrel::Zarpo::Proxy::DB::LineProxy::getNativeObjectAsConstGLine", "GLine"));
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB
