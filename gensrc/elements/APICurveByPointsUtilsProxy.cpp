/*
 * Forwards the services for curves through reference points to the native CurveByPointsUtils. Each
 * service opens a static frame, converts its proxies inside it and makes one native call. Adding
 * curves to a face region and creating a rectangle yield an Err, which is handed to frame.check
 * once run has returned; the other services return the native result or nothing. Id lists are read
 * into a local Arr that lives until the lambda ends.
 */
#include "gensrc/elements/APICurveByPointsUtilsProxy.h"

#include <basekitapi/ElementIdProxy.h>
#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/ReferencePoints.h>
#include <geomkit/Pick.h>

#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "inc/APIControlledConstDocAccessProxyTypeConverter.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIReferencePointProxyTypeConverter.h"
#include "runtime/InternalAPITypeConverter.h"
#include "runtime/Member.h"

#include <Arr.h>
#include <OwnerArr.h>

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

// Passes the caller's ownership choice to the base unchanged; this class stores neither the
// pointer nor the flag.
CurveByPointsUtilsProxy::CurveByPointsUtilsProxy(CurveByPointsUtils* object, bool owned)
    : WeakOrOwnedProxy(object, owned) {}

// With no flag given, the base's own one-argument constructor settles ownership.
CurveByPointsUtilsProxy::CurveByPointsUtilsProxy(CurveByPointsUtils* object) : WeakOrOwnedProxy(object) {}

CurveByPointsUtils* CurveByPointsUtilsProxy::getNativeObjectAsCurveByPointsUtils() {
  // Asks the base for the pointer on each call, so there is no second copy here that could go
  // stale.
  return getValidObject();
}

CurveProjectionTypeProxy CurveByPointsUtilsProxy::GetProjectionType(const clr::Ref<CurveElementProxy>& curveElem) {
  auto frame = enterStatic<kClass, "GetProjectionType">();
  return frame.run([&] {
    CurveElem* const nativeCurveElem = in<CurveElem*>(frame, curveElem, "curveElem");
    // The native integer is cast straight to the enum: 1 becomes ParallelToLevel, while a 3 would
    // come out as a value with no enumerator name.
    return static_cast<CurveProjectionTypeProxy>(CurveByPointsUtils::getProjectionType(nativeCurveElem));
  });
}

void CurveByPointsUtilsProxy::SetProjectionType(const clr::Ref<CurveElementProxy>& curveElem,
                                                CurveProjectionTypeProxy value) {
  auto frame = enterStatic<kClass, "SetProjectionType">();
  frame.run([&] {
    CurveElem* const nativeCurveElem = in<CurveElem*>(frame, curveElem, "curveElem");
    // The reverse cast, where FollowSurfaceUV is sent as 2. The enumerator numbers are thus part
    // of the contract with native code and must not be reordered.
    CurveByPointsUtils::setProjectionType(nativeCurveElem, static_cast<int32_t>(value));
  });
}

bool CurveByPointsUtilsProxy::GetSketchOnSurface(const clr::Ref<CurveElementProxy>& curveElem) {
  auto frame = enterStatic<kClass, "GetSketchOnSurface">();
  return frame.run([&] {
    CurveElem* const nativeCurveElem = in<CurveElem*>(frame, curveElem, "curveElem");
    return CurveByPointsUtils::getSketchOnSurface(nativeCurveElem);
  });
}

void CurveByPointsUtilsProxy::SetSketchOnSurface(const clr::Ref<CurveElementProxy>& curveElem, bool sketchOnSurface) {
  auto frame = enterStatic<kClass, "SetSketchOnSurface">();
  frame.run([&] {
    CurveElem* const nativeCurveElem = in<CurveElem*>(frame, curveElem, "curveElem");
    CurveByPointsUtils::setSketchOnSurface(nativeCurveElem, sketchOnSurface);
  });
}

// Reports its verdict as a bool and does not use frame.check. It converts the same arguments as
// AddCurvesToFaceRegion, so a caller can test a list here before adding it.
bool CurveByPointsUtilsProxy::ValidateCurveElementIdArrayForFaceRegions(
    const clr::Ref<DocumentProxy>& document, const clr::Ref<clr::IList<ElementIdProxy>>& curveElemIds) {
  auto frame = enterStatic<kClass, "ValidateCurveElementIdArrayForFaceRegions">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    Arr<ElementId> nativeIds;
    // This form of in fills an array supplied by the caller instead of returning a pointer. The
    // array has to outlive the native call, which it does as a local of the lambda.
    in(frame, curveElemIds, &nativeIds, "curveElemIds");
    return CurveByPointsUtils::validateCurveElementIdArrayForFaceRegions(nativeDocument, nativeIds);
  });
}

void CurveByPointsUtilsProxy::AddCurvesToFaceRegion(const clr::Ref<DocumentProxy>& document,
                                                    const clr::Ref<clr::IList<ElementIdProxy>>& curveElemIds) {
  auto frame = enterStatic<kClass, "AddCurvesToFaceRegion">();
  const Err err = frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    Arr<ElementId> nativeIds;
    in(frame, curveElemIds, &nativeIds, "curveElemIds");
    return CurveByPointsUtils::addCurvesToFaceRegion(nativeDocument, nativeIds);
  });
  // The code is examined after run has returned, when nativeIds is already destroyed. Discarding
  // err would let a failed addition look like a success.
  frame.check(err, "Failed to add curves to FaceRegion.");
}

clr::Ref<ReferenceProxy> CurveByPointsUtilsProxy::GetHostFace(const clr::Ref<CurveElementProxy>& curveElem) {
  auto frame = enterStatic<kClass, "GetHostFace">();
  return frame.run([&] {
    CurveElem* const nativeCurveElem = in<CurveElem*>(frame, curveElem, "curveElem");
    return out<ReferenceProxy>(CurveByPointsUtils::getHostFace(nativeCurveElem));
  });
}

clr::Ref<clr::IList<ReferenceProxy>> CurveByPointsUtilsProxy::GetFaceRegions(
    const clr::Ref<DocumentProxy>& cda, const clr::Ref<ReferenceProxy>& referenceOfFace) {
  auto frame = enterStatic<kClass, "GetFaceRegions">();
  return frame.run([&] {
    // The target type given to in selects the conversion: here a DocumentProxy yields a
    // ControlledConstDocAccess, where the other services ask for an ADocument.
    ControlledConstDocAccess* const nativeCda = in<ControlledConstDocAccess*>(frame, cda, "cda");
    // Both pointers are dereferenced in the native call below, so neither conversion may be
    // changed to accept null.
    const Pick* const nativeFace = in<const Pick*>(frame, referenceOfFace, "referenceOfFace");
    // Each region's pick moves into its proxy; the array frees what is left.
    OwnerArr<Pick> regions = CurveByPointsUtils::getFaceRegions(*nativeCda, *nativeFace);
    return out<clr::IList<ReferenceProxy>>(regions);
  });
}

void CurveByPointsUtilsProxy::CreateRectangle(const clr::Ref<DocumentProxy>& document,
                                              const clr::Ref<ReferencePointProxy>& startPoint,
                                              const clr::Ref<ReferencePointProxy>& endPoint,
                                              CurveProjectionTypeProxy projectionType, bool boundaryReferenceLines,
                                              bool boundaryCurvesFollowSurface,
                                              clr::Ref<clr::IList<ElementIdProxy>>& createdCurvesIds,
                                              clr::Ref<clr::IList<ElementIdProxy>>& createdCornersIds) {
  auto frame = enterStatic<kClass, "CreateRectangle">();
  const Err err = frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    ReferencePoint* const nativeStart = in<ReferencePoint*>(frame, startPoint, "startPoint");
    ReferencePoint* const nativeEnd = in<ReferencePoint*>(frame, endPoint, "endPoint");
    Arr<ElementId> curves;
    Arr<ElementId> corners;
    // The native function reports in two ways, the status as its return value and the ids through
    // the last two pointers. The status is kept in code until both lists have been handed over.
    const Err code = CurveByPointsUtils::createRectangle(nativeDocument, nativeStart, nativeEnd,
                                                         static_cast<int32_t>(projectionType), boundaryReferenceLines,
                                                         boundaryCurvesFollowSurface, &curves, &corners);
    // Assigned whatever code says, so after a failure the caller's lists hold what the native call
    // left in curves and corners. If a conversion or the native call throws, this point is not
    // reached and the caller's lists stay as they were.
    createdCurvesIds = out<clr::IList<ElementIdProxy>>(curves);
    createdCornersIds = out<clr::IList<ElementIdProxy>>(corners);
    return code;
  });
  // Has to follow run, because the output lists are assigned inside it.
  frame.check(err, "Unable to create rectangle.");
}

clr::Ref<CurveElementProxy> CurveByPointsUtilsProxy::CreateArcThroughPoints(
    const clr::Ref<DocumentProxy>& document, const clr::Ref<ReferencePointProxy>& startPoint,
    const clr::Ref<ReferencePointProxy>& endPoint, const clr::Ref<ReferencePointProxy>& interiorPoint) {
  auto frame = enterStatic<kClass, "CreateArcThroughPoints">();
  return frame.run([&] {
    ADocument* const nativeDocument = in<ADocument*>(frame, document, "document");
    ReferencePoint* const nativeStart = in<ReferencePoint*>(frame, startPoint, "startPoint");
    ReferencePoint* const nativeEnd = in<ReferencePoint*>(frame, endPoint, "endPoint");
    ReferencePoint* const nativeInterior = in<ReferencePoint*>(frame, interiorPoint, "interiorPoint");
    // The interior point goes last, after both ends, although it lies between them on the arc. All
    // three pointers have the same type, so the compiler would not notice a swap.
    return out<CurveElementProxy>(
        CurveByPointsUtils::createArcThroughPoints(nativeDocument, nativeStart, nativeEnd, nativeInterior));
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
