// The creators of this library in the process's runtime map, registered while it loads, so a
// geometry object that crosses through the map gets the proxy of its most specific class.

#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/PlaneProxy.h>
#include <geomkitapi/SolidProxy.h>

#include <foundation/InternalAPITypeMap.h>

namespace Quandrel::Zarpo::Proxy::DB {
namespace {

template <class Proxy, class Native>
InternalAPIMapsInitializer registration() {
  return InternalAPIMapsInitializer(Native::s_GetARunTimeClass(), &create<Proxy, Native>);
}

// Curves of other classes (ellipses, splines) find the GCurve entry and become curve proxies.
const InternalAPIMapsInitializer s_gnode = registration<GeometryObjectProxy, GNode>();
const InternalAPIMapsInitializer s_gcurve = registration<CurveProxy, GCurve>();
const InternalAPIMapsInitializer s_gline = registration<LineProxy, GLine>();
const InternalAPIMapsInitializer s_garc = registration<ArcProxy, GArc>();
const InternalAPIMapsInitializer s_gbrep = registration<SolidProxy, GBRep>();
const InternalAPIMapsInitializer s_gedge = registration<EdgeProxy, GEdge>();
const InternalAPIMapsInitializer s_plane = registration<PlaneProxy, Plane>();
const InternalAPIMapsInitializer s_curveLoop = registration<CurveLoopProxy, CurveLoop>();

}  // namespace
}  // namespace Quandrel::Zarpo::Proxy::DB
