#pragma once
// Every curve element is one native class, CurveElem; which of the curve proxy classes wraps one
// is decided afresh on each crossing from its curve-element type, its user data and the kind of
// its geometry curve. Only CurveElementProxy has an entry in the runtime map: its custom creator
// builds the subclass.

#include <clr/ICollection.h>
#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementProxy.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

#include <cstdint>

// The curve proxy class a curve element crosses as; the values exist only to choose it.
struct CurveElementAPIType {
  enum Enum : int32_t {
    CurveElement = 0,
    AreaReinforcementCurve = 1,
    CurveByPoints = 2,
    SymbolicCurve = 3,
    DetailLine = 4,
    DetailArc = 5,
    DetailEllipse = 6,
    DetailNurbSpline = 7,
    ModelLine = 8,
    ModelArc = 9,
    ModelEllipse = 10,
    ModelHermiteSpline = 11,
    ModelNurbSpline = 12,
  };

  // element must not be null. An element without a geometry curve is a curve of unknown kind.
  static Enum getAPIType(const CurveElem* element);
};

namespace Quandrel::Zarpo::Proxy::DB {

class CurveProxy;
class DocumentProxy;
class ElementIdProxy;
class SketchPlaneProxy;

namespace Electrical {
class AreaBasedLoadBoundaryLineDataProxy;
}

// Crosses to and from CurveElementType::Enum as the same integer.
enum class CurveElementTypeProxy : int32_t {
  Invalid = 0,
  ModelCurve = 1,
  DetailCurve = 2,
  SymbolicCurve = 3,
  ReferenceLine = 4,
  SpaceSeparation = 5,
  RoomSeparation = 6,
  AreaSeparation = 7,
  CurveByPoints = 8,
  RepeatingDetail = 9,
  Insulation = 10,
  Cloud = 11,
  AreaBasedLoadBoundary = 12,
};

class CurveElementProxy : public corebrix::DerivedProxy<CurveElementProxy, ElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CurveElementProxy";

  using DerivedProxy::DerivedProxy;

  // Null when the element is not a curve element.
  CurveElem* getNativeObjectAsCurveElem() const {
    return corebrix::downcast<CurveElem*>(getNativeObjectAsElement());
  }

  static CurveElementTypeProxy get_CurveElementType(const clr::Ref<CurveElementProxy>& self);
  static bool get_SupportsTangentLocks(const clr::Ref<CurveElementProxy>& self);
  // New id proxies, in the ascending order of the native set.
  static clr::Ref<clr::ICollection<ElementIdProxy>> GetLineStyleIds(const clr::Ref<CurveElementProxy>& self);
  static clr::Ref<clr::ISet<ElementIdProxy>> GetAdjoinedCurveElements(const clr::Ref<CurveElementProxy>& self,
                                                                      int32_t end);
  static bool IsAdjoinedCurveElement(const clr::Ref<CurveElementProxy>& self, int32_t end,
                                     const clr::Ref<ElementIdProxy>& other);
  static bool HasTangentJoin(const clr::Ref<CurveElementProxy>& self, int32_t end,
                             const clr::Ref<ElementIdProxy>& other);
  static bool HasTangentLocks(const clr::Ref<CurveElementProxy>& self, int32_t end);
  static bool GetTangentLock(const clr::Ref<CurveElementProxy>& self, int32_t end,
                             const clr::Ref<ElementIdProxy>& other);
  static void SetTangentLock(const clr::Ref<CurveElementProxy>& self, int32_t end,
                             const clr::Ref<ElementIdProxy>& other, bool state);
  // The new element crosses through the custom creator, borrowed; null when none was made.
  static clr::Ref<CurveElementProxy> CreateAreaBasedLoadBoundaryLine(const clr::Ref<DocumentProxy>& document,
                                                                     const clr::Ref<CurveProxy>& curve,
                                                                     const clr::Ref<ElementIdProxy>& levelId);
  // One entry per returned element, in order; a null element gives a null entry.
  static clr::Ref<clr::IList<CurveElementProxy>> CreateAreaBasedLoadBoundaryLines(
      const clr::Ref<DocumentProxy>& document, const clr::Ref<clr::IList<CurveProxy>>& curves,
      const clr::Ref<ElementIdProxy>& levelId);
  // A new proxy owning the accessor; null when the element has no such data.
  static clr::Ref<Electrical::AreaBasedLoadBoundaryLineDataProxy> GetAreaBasedLoadBoundaryLineData(
      const clr::Ref<CurveElementProxy>& self);
  static void SetSketchPlaneAndCurve_DontCall(const clr::Ref<CurveElementProxy>& self,
                                              const clr::Ref<SketchPlaneProxy>& plane,
                                              const clr::Ref<CurveProxy>& curve);
};

// Builds the curve proxy class that the element classifies as; null gives null unclassified.
clr::Ref<CurveElementProxy> CurveElem_CurveElement_Create(CurveElem* element, bool owned);
// The same as the runtime map holds it.
clr::Ref<clr::Object> CurveElem_CurveElement_CustomCreator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB

namespace Quandrel::Zarpo::Proxy::DB::Structure {

class AreaReinforcementCurveProxy
    : public corebrix::DerivedProxy<AreaReinforcementCurveProxy, DB::CurveElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::Structure::AreaReinforcementCurveProxy";

  using DerivedProxy::DerivedProxy;

  // A copy of the geometry curve, owned by its most specific registered proxy, so that it
  // outlives the element's geometry; null when there is none or that proxy is no curve proxy.
  static clr::Ref<CurveProxy> get_Curve(const clr::Ref<AreaReinforcementCurveProxy>& self);

 protected:
  // Null when the element's user data is not area-reinforcement data.
  AreaReinforcementCurveData* getData() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Structure

namespace Quandrel::Zarpo::Proxy::DB {

class CurveByPointsProxy : public corebrix::DerivedProxy<CurveByPointsProxy, CurveElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CurveByPointsProxy";

  using DerivedProxy::DerivedProxy;
};

class SymbolicCurveProxy : public corebrix::DerivedProxy<SymbolicCurveProxy, CurveElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::SymbolicCurveProxy";

  using DerivedProxy::DerivedProxy;
};

class DetailCurveProxy : public corebrix::DerivedProxy<DetailCurveProxy, CurveElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DetailCurveProxy";

  using DerivedProxy::DerivedProxy;
};

class DetailLineProxy : public corebrix::DerivedProxy<DetailLineProxy, DetailCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DetailLineProxy";

  using DerivedProxy::DerivedProxy;
};

class DetailArcProxy : public corebrix::DerivedProxy<DetailArcProxy, DetailCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DetailArcProxy";

  using DerivedProxy::DerivedProxy;
};

class DetailEllipseProxy : public corebrix::DerivedProxy<DetailEllipseProxy, DetailCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DetailEllipseProxy";

  using DerivedProxy::DerivedProxy;
};

class DetailNurbSplineProxy
    : public corebrix::DerivedProxy<DetailNurbSplineProxy, DetailCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::DetailNurbSplineProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelCurveProxy : public corebrix::DerivedProxy<ModelCurveProxy, CurveElementProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelCurveProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelLineProxy : public corebrix::DerivedProxy<ModelLineProxy, ModelCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelLineProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelArcProxy : public corebrix::DerivedProxy<ModelArcProxy, ModelCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelArcProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelEllipseProxy : public corebrix::DerivedProxy<ModelEllipseProxy, ModelCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelEllipseProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelHermiteSplineProxy
    : public corebrix::DerivedProxy<ModelHermiteSplineProxy, ModelCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelHermiteSplineProxy";

  using DerivedProxy::DerivedProxy;
};

class ModelNurbSplineProxy : public corebrix::DerivedProxy<ModelNurbSplineProxy, ModelCurveProxy, CurveElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelNurbSplineProxy";

  using DerivedProxy::DerivedProxy;
};

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline CurveElementTypeProxy CurveElementProxy::get_CurveElementType(
    const clr::Ref<CurveElementProxy>& self) {
  auto frame = corebrix::enter<kClass, "CurveElementType::get">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    return static_cast<CurveElementTypeProxy>(
        corebrix::checked(proxy.getNativeObjectAsCurveElem())->getCurveElementType());
  });
}

inline bool CurveElementProxy::get_SupportsTangentLocks(const clr::Ref<CurveElementProxy>& self) {
  auto frame = corebrix::enter<kClass, "SupportsTangentLocks::get">(self);
  return frame.run([&](CurveElementProxy& proxy) {
    return corebrix::checked(proxy.getNativeObjectAsCurveElem())->supportsTangentLocks();
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
