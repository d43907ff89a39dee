#include "gensrc/elements/APICurveElemProxy.h"

#include <clr/HashSet.h>
#include <clr/List.h>
#include <dbapi/DocumentProxy.h>
#include <geomkit/Geometry.h>
#include <geomkitapi/CurveProxy.h>

#include <Owner.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

#include <array>

namespace {

// The kind of the element's geometry curve; an element without one is a curve of no known kind.
int32_t curveKindOf(const CurveElem* element) noexcept {
  const GCurve* curve = element->getGeomCurve();
  // Unknown has no case in getAPIType's switches, so an element without geometry falls to their
  // default and becomes a plain CurveElement.
  return curve ? curve->getCurveKind() : GCurveKind::Unknown;
}

}  // namespace

// Looks at the user data first, then at the curve element type, and at the geometry kind only when
// the type leaves the class open. A ModelCurve with arc geometry and no area-reinforcement data
// passes the first test, reaches the outer default and gives ModelArc, 9.
CurveElementAPIType::Enum CurveElementAPIType::getAPIType(const CurveElem* element) {
  const int32_t type = element->getCurveElementType();
  // Must come before the switch: ModelCurve has no case there, so an area-reinforcement curve
  // would be classified by its geometry, for example as ModelLine.
  if (type == CurveElementType::ModelCurve &&
      corebrix::downcast<const AreaReinforcementCurveData*>(element->getUserData()))
    return AreaReinforcementCurve;

  switch (type) {
    // SymbolicCurve and CurveByPoints settle the class by type alone, so a symbolic arc and a
    // symbolic line both give SymbolicCurve.
    case CurveElementType::SymbolicCurve:
      return SymbolicCurve;
    case CurveElementType::CurveByPoints:
      return CurveByPoints;
    // These types share the Detail classes and are told apart only by geometry: a Cloud with arc
    // geometry gives DetailArc, just as a DetailCurve would.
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
        // A Hermite spline ends here as well, so it crosses as the plain CurveElement, while the
        // same geometry under the outer default gives ModelHermiteSpline.
        default:
          return CurveElement;
      }
    // Takes ModelCurve and every type without a case above. Type 4, ReferenceLine in
    // CurveElementTypeProxy, gives ModelLine when its geometry is a line.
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

// A switch rather than a table of builders, so each construction is compiled in here instead
// of behind an indirect call. A code outside the enumeration builds CurveElementProxy.
clr::Ref<CurveElementProxy> CurveElem_CurveElement_Create(CurveElem* element, bool owned) {
  if (!element) return {};
  using T = CurveElementAPIType;
  switch (T::getAPIType(element)) {
    case T::AreaReinforcementCurve:
      return clr::gcnew<Structure::AreaReinforcementCurveProxy>(element, owned);
    case T::CurveByPoints:
      return clr::gcnew<CurveByPointsProxy>(element, owned);
    case T::SymbolicCurve:
      return clr::gcnew<SymbolicCurveProxy>(element, owned);
    case T::DetailLine:
      return clr::gcnew<DetailLineProxy>(element, owned);
    case T::DetailArc:
      return clr::gcnew<DetailArcProxy>(element, owned);
    case T::DetailEllipse:
      return clr::gcnew<DetailEllipseProxy>(element, owned);
    case T::DetailNurbSpline:
      return clr::gcnew<DetailNurbSplineProxy>(element, owned);
    case T::ModelLine:
      return clr::gcnew<ModelLineProxy>(element, owned);
    case T::ModelArc:
      return clr::gcnew<ModelArcProxy>(element, owned);
    case T::ModelEllipse:
      return clr::gcnew<ModelEllipseProxy>(element, owned);
    case T::ModelHermiteSpline:
      return clr::gcnew<ModelHermiteSplineProxy>(element, owned);
    case T::ModelNurbSpline:
      return clr::gcnew<ModelNurbSplineProxy>(element, owned);
    case T::CurveElement:
      break;
  }
  return clr::gcnew<CurveElementProxy>(element, owned);
}

clr::Ref<clr::Object> CurveElem_CurveElement_CustomCreator(void* native, bool owned) {
  return CurveElem_CurveElement_Create(static_cast<CurveElem*>(native), owned);
}

using namespace corebrix::member;

clr::Ref<clr::ICollection<ElementIdProxy>> CurveElementProxy::GetLineStyleIds(
    const clr::Ref<CurveElementProxy>& self) {
  auto frame = enter<kClass, "GetLineStyleIds">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    return out<clr::ICollection<ElementIdProxy>>(
        checked(proxy.getNativeObjectAsCurveElem())->getLineStyleIds());
  });
}

clr::Ref<clr::ISet<ElementIdProxy>> CurveElementProxy::GetAdjoinedCurveElements(
    const clr::Ref<CurveElementProxy>& self, int32_t end) {
  auto frame = enter<kClass, "GetAdjoinedCurveElements">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    return out<clr::ISet<ElementIdProxy>>(
        checked(proxy.getNativeObjectAsCurveElem())->getAdjoinedCurveElements(end));
  });
}

bool CurveElementProxy::IsAdjoinedCurveElement(const clr::Ref<CurveElementProxy>& self, int32_t end,
                                               const clr::Ref<ElementIdProxy>& other) {
  auto frame = enter<kClass, "IsAdjoinedCurveElement">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    const ElementId nativeOther = in<ElementId>(frame, other, "other");
    return checked(proxy.getNativeObjectAsCurveElem())->isAdjoinedCurveElement(end, nativeOther);
  });
}

bool CurveElementProxy::HasTangentJoin(const clr::Ref<CurveElementProxy>& self, int32_t end,
                                       const clr::Ref<ElementIdProxy>& other) {
  auto frame = enter<kClass, "HasTangentJoin">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    const ElementId nativeOther = in<ElementId>(frame, other, "other");
    return checked(proxy.getNativeObjectAsCurveElem())->hasTangentJoin(end, nativeOther);
  });
}

bool CurveElementProxy::HasTangentLocks(const clr::Ref<CurveElementProxy>& self, int32_t end) {
  auto frame = enter<kClass, "HasTangentLocks">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    return checked(proxy.getNativeObjectAsCurveElem())->hasTangentLocks(end);
  });
}

bool CurveElementProxy::GetTangentLock(const clr::Ref<CurveElementProxy>& self, int32_t end,
                                       const clr::Ref<ElementIdProxy>& other) {
  auto frame = enter<kClass, "GetTangentLock">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    const ElementId nativeOther = in<ElementId>(frame, other, "other");
    return checked(proxy.getNativeObjectAsCurveElem())->getTangentLock(end, nativeOther);
  });
}

void CurveElementProxy::SetTangentLock(const clr::Ref<CurveElementProxy>& self, int32_t end,
                                       const clr::Ref<ElementIdProxy>& other, bool state) {
  auto frame = enter<kClass, "SetTangentLock">(self);
  frame.run([&](CurveElementProxy& proxy) {
    const ElementId nativeOther = in<ElementId>(frame, other, "other");
    checked(proxy.getNativeObjectAsCurveElem())->setTangentLock(end, nativeOther, state);
  });
}

// There is no self, so enterStatic opens the frame and the lambda receives no proxy. If the new
// element has type 12, AreaBasedLoadBoundary, and line geometry, getAPIType sends it through the
// outer default and it crosses as a ModelLineProxy.
clr::Ref<CurveElementProxy> CurveElementProxy::CreateAreaBasedLoadBoundaryLine(
    const clr::Ref<DocumentProxy>& document, const clr::Ref<CurveProxy>& curve,
    const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enterStatic<kClass, "CreateAreaBasedLoadBoundaryLine">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    GCurve* const nativeCurve = in<GCurve*>(frame, curve, "curve");
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    return out<CurveElementProxy>(
        CurveElem::createAreaBasedLoadBoundaryLine(nativeDocument, nativeCurve, nativeLevelId));
  });
}

clr::Ref<clr::IList<CurveElementProxy>> CurveElementProxy::CreateAreaBasedLoadBoundaryLines(
    const clr::Ref<DocumentProxy>& document, const clr::Ref<clr::IList<CurveProxy>>& curves,
    const clr::Ref<ElementIdProxy>& levelId) {
  auto frame = enterStatic<kClass, "CreateAreaBasedLoadBoundaryLines">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    // This form of in fills a target passed by pointer. The array is a local of the region, so it
    // outlasts the native call that reads it.
    Arr<GCurve*> nativeCurves;
    in(frame, curves, &nativeCurves, "curves");
    const ElementId nativeLevelId = in<ElementId>(frame, levelId, "levelId");
    return out<clr::IList<CurveElementProxy>>(
        CurveElem::createAreaBasedLoadBoundaryLines(nativeDocument, nativeCurves, nativeLevelId));
  });
}

// The owner is the region's local: whatever it still holds when the region is left, also by a
// failing conversion, is deleted with it.
clr::Ref<Electrical::AreaBasedLoadBoundaryLineDataProxy> CurveElementProxy::GetAreaBasedLoadBoundaryLineData(
    const clr::Ref<CurveElementProxy>& self) {
  auto frame = enter<kClass, "GetAreaBasedLoadBoundaryLineData">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    Owner<AreaBasedLoadBoundaryLineDataAccessor> data =
        checked(proxy.getNativeObjectAsCurveElem())->getAreaBasedLoadBoundaryLineData();
    return out<Electrical::AreaBasedLoadBoundaryLineDataProxy>(data);
  });
}

void CurveElementProxy::SetSketchPlaneAndCurve_DontCall(const clr::Ref<CurveElementProxy>& self,
                                                        const clr::Ref<SketchPlaneProxy>& plane,
                                                        const clr::Ref<CurveProxy>& curve) {
  auto frame = enter<kClass, "SetSketchPlaneAndCurve_DontCall">(self);
  frame.run([&](CurveElementProxy& proxy) {
    SketchPlane* const nativePlane = in<SketchPlane*>(frame, plane, "plane");
    GCurve* const nativeCurve = in<GCurve*>(frame, curve, "curve");
    checked(proxy.getNativeObjectAsCurveElem())->setSketchPlaneAndCurve_DontCall(nativePlane, nativeCurve);
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB

namespace Quandrel::Zarpo::Proxy::DB::Structure {

clr::Ref<CurveProxy> AreaReinforcementCurveProxy::get_Curve(
    const clr::Ref<AreaReinforcementCurveProxy>& self) {
  const GCurve* curve = checked(self->getNativeObjectAsCurveElem())->getGeomCurve();
  // A copy: the element's own curve goes with the element, or with its next geometry.
  Owner<GCurve> copy = curve ? curve->copy() : Owner<GCurve>();
  clr::Ref<CurveProxy> result;
  APIGCurveProxyTypeConverter::NativeToManaged(copy, result);
  clr::GC::KeepAlive(self.get());
  return result;
}

AreaReinforcementCurveData* AreaReinforcementCurveProxy::getData() const {
  AreaReinforcementCurveData* data = corebrix::downcast<AreaReinforcementCurveData*>(
      checked(getNativeObjectAsCurveElem())->getUserDataForWrite());
  clr::GC::KeepAlive(this);
  return data;
}

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure
