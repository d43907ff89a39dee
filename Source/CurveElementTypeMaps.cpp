// Every curve subclass proxy wraps the one native class CurveElem, which only CurveElementProxy
// is registered for, so the type maps send each subclass to CurveElementProxy. These run before
// the generated unit's registrations (runtime/LoadTimeRegistration.h).

#include <clr/Type.h>
#include <foundation/InternalAPITypeMap.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "runtime/HeaderConstants.h"
#include "runtime/LoadTimeRegistration.h"

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace Structure = Quandrel::Zarpo::Proxy::DB::Structure;

// The target's box first, then the subclass's: a failure building the second destroys the first.
template <class Subclass>
InternalAPIMapsInitializer mapToCurveElementProxy() {
  APITypeBox target(clr::typeOf<DB::CurveElementProxy>());
  APITypeBox subclass(clr::typeOf<Subclass>());
  return InternalAPIMapsInitializer(subclass, target);
}

#define COREBRIX_CURVE_TYPE_MAP(Namespace, Proxy)                      \
  COREBRIX_REGISTER_OUTSIDE_GENERATED const InternalAPIMapsInitializer \
      init_type_map_##Proxy##_CurveElementProxy = mapToCurveElementProxy<Namespace::Proxy>()

COREBRIX_CURVE_TYPE_MAP(Structure, AreaReinforcementCurveProxy);
COREBRIX_CURVE_TYPE_MAP(DB, CurveByPointsProxy);
COREBRIX_CURVE_TYPE_MAP(DB, DetailArcProxy);
COREBRIX_CURVE_TYPE_MAP(DB, DetailCurveProxy);
COREBRIX_CURVE_TYPE_MAP(DB, DetailEllipseProxy);
COREBRIX_CURVE_TYPE_MAP(DB, DetailLineProxy);
COREBRIX_CURVE_TYPE_MAP(DB, DetailNurbSplineProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelArcProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelCurveProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelEllipseProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelHermiteSplineProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelLineProxy);
COREBRIX_CURVE_TYPE_MAP(DB, ModelNurbSplineProxy);
COREBRIX_CURVE_TYPE_MAP(DB, SymbolicCurveProxy);

#undef COREBRIX_CURVE_TYPE_MAP

}  // namespace
