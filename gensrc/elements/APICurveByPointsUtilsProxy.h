#pragma once
// The services of curves drawn through reference points, as static members. The weak-or-owned
// shell exists for completeness: nothing makes an instance and no creator is registered.

#include <clr/List.h>
#include <clr/Object.h>
#include <corebrixdb/CurveElements.h>
#include <dbapi/DocumentProxy.h>
#include <geomkitapi/ReferenceProxy.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIReferencePointProxy.h"
#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

class ElementIdProxy;

// Crosses to native code as its raw integer, unchecked.
enum class CurveProjectionTypeProxy : int32_t { FromTopDown = 0, ParallelToLevel = 1, FollowSurfaceUV = 2 };

class CurveByPointsUtilsProxy
    : public corebrix::WeakOrOwnedProxy<CurveByPointsUtilsProxy, CurveByPointsUtils,
                                        "Quandrel::Zarpo::Proxy::DB::CurveByPointsUtilsProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CurveByPointsUtilsProxy";

  CurveByPointsUtilsProxy(CurveByPointsUtils* object, bool owned);
  explicit CurveByPointsUtilsProxy(CurveByPointsUtils* object);

  CurveByPointsUtils* getNativeObjectAsCurveByPointsUtils();

  static CurveProjectionTypeProxy GetProjectionType(const clr::Ref<CurveElementProxy>& curveElem);
  static void SetProjectionType(const clr::Ref<CurveElementProxy>& curveElem, CurveProjectionTypeProxy value);
  static bool GetSketchOnSurface(const clr::Ref<CurveElementProxy>& curveElem);
  static void SetSketchOnSurface(const clr::Ref<CurveElementProxy>& curveElem, bool sketchOnSurface);
  static bool ValidateCurveElementIdArrayForFaceRegions(const clr::Ref<DocumentProxy>& document,
                                                        const clr::Ref<clr::IList<ElementIdProxy>>& curveElemIds);
  static void AddCurvesToFaceRegion(const clr::Ref<DocumentProxy>& document,
                                    const clr::Ref<clr::IList<ElementIdProxy>>& curveElemIds);
  // Owned by the new reference; null when the curve has no host face.
  static clr::Ref<ReferenceProxy> GetHostFace(const clr::Ref<CurveElementProxy>& curveElem);
  // One owned reference per region, in the native order.
  static clr::Ref<clr::IList<ReferenceProxy>> GetFaceRegions(const clr::Ref<DocumentProxy>& cda,
                                                              const clr::Ref<ReferenceProxy>& referenceOfFace);
  // Both output lists are replaced before a failure code is reported.
  static void CreateRectangle(const clr::Ref<DocumentProxy>& document, const clr::Ref<ReferencePointProxy>& startPoint,
                              const clr::Ref<ReferencePointProxy>& endPoint, CurveProjectionTypeProxy projectionType,
                              bool boundaryReferenceLines, bool boundaryCurvesFollowSurface,
                              clr::Ref<clr::IList<ElementIdProxy>>& createdCurvesIds,
                              clr::Ref<clr::IList<ElementIdProxy>>& createdCornersIds);
  static clr::Ref<CurveElementProxy> CreateArcThroughPoints(const clr::Ref<DocumentProxy>& document,
                                                            const clr::Ref<ReferencePointProxy>& startPoint,
                                                            const clr::Ref<ReferencePointProxy>& endPoint,
                                                            const clr::Ref<ReferencePointProxy>& interiorPoint);
};

}  // namespace Quandrel::Zarpo::Proxy::DB
