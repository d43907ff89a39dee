#include "gensrc/elements/APICurveElemProxy.h"

#include <array>

namespace {

// The kind of the element's geometry curve; an element without one is a curve of no known kind.
int32_t curveKindOf(const CurveElem* element) noexcept {
  const GCurve* curve = element->getGeomCurve();
  return curve ? curve->getCurveKind() : GCurveKind::Unknown;
}

}  // namespace

CurveElementAPIType::Enum CurveElementAPIType::getAPIType(const CurveElem* element) {
  const int32_t type = element->getCurveElementType();
  if (type == CurveElementType::ModelCurve &&
      corebrix::downcast<const AreaReinforcementCurveData*>(element->getUserData()))
    return AreaReinforcementCurve;

  switch (type) {
    case CurveElementType::SymbolicCurve:
      return SymbolicCurve;
    case CurveElementType::CurveByPoints:
      return CurveByPoints;
    case CurveElementType::DetailCurve:
    case CurveElementType::RepeatingDetail:
    case CurveElementType::Insulation:
    case CurveElementType::Cloud:
      // There is no detail Hermite spline class.
      switch (curveKindOf(element)) {
        case GCurveKind::Line:
          return DetailLine;
        case GCurveKind::Arc:
          return DetailArc;
        case GCurveKind::Ellipse:
          return DetailEllipse;
        case GCurveKind::NurbSpline:
          return DetailNurbSpline;
        default:
          return CurveElement;
      }
    default:
      switch (curveKindOf(element)) {
        case GCurveKind::Line:
          return ModelLine;
        case GCurveKind::Arc:
          return ModelArc;
        case GCurveKind::Ellipse:
          return ModelEllipse;
        case GCurveKind::HermiteSpline:
          return ModelHermiteSpline;
        case GCurveKind::NurbSpline:
          return ModelNurbSpline;
        default:
          return CurveElement;
      }
  }
}

namespace Quandrel::Zarpo::Proxy::DB {

namespace {

using Builder = clr::Ref<clr::Object> (*)(CurveElem*, bool);

template <class P>
clr::Ref<clr::Object> build(CurveElem* native, bool owned) {
  return clr::gcnew<P>(native, owned);
}

// Indexed by CurveElementAPIType::Enum.
constexpr std::array<Builder, 13> kBuilders = {
    build<CurveElementProxy>,    build<Structure::AreaReinforcementCurveProxy>,
    build<CurveByPointsProxy>,   build<SymbolicCurveProxy>,
    build<DetailLineProxy>,      build<DetailArcProxy>,
    build<DetailEllipseProxy>,   build<DetailNurbSplineProxy>,
    build<ModelLineProxy>,       build<ModelArcProxy>,
    build<ModelEllipseProxy>,    build<ModelHermiteSplineProxy>,
    build<ModelNurbSplineProxy>,
};

}  // namespace

clr::Ref<clr::Object> CurveElem_CurveElement_CustomCreator(void* native, bool owned) {
  auto* element = static_cast<CurveElem*>(native);
  if (!element) return {};
  const int32_t code = CurveElementAPIType::getAPIType(element);
  if (code < 0 || code >= static_cast<int32_t>(kBuilders.size()))
    return build<CurveElementProxy>(element, owned);
  return kBuilders[static_cast<size_t>(code)](element, owned);
}

}  // namespace Quandrel::Zarpo::Proxy::DB
