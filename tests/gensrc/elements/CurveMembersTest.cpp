// The members of the curve-element, curve-filter and boundary-line-data proxies: one table drives
// every member through each failure the frame reports, and the cases beside it check what each
// member hands back and who owns it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/HashSet.h>
#include <clr/List.h>
#include <clr/String.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/ReferencePoints.h>
#include <dbapi/DocumentProxy.h>
#include <foundation/ExceptionProxy.h>
#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/LineProxy.h>
#include <zarpodb/FaultInjection.h>

#include "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.h"
#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"
#include "gensrc/elements/APICurveByPointsUtilsProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "support/DatumFixture.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Electrical::AreaBasedLoadBoundaryLineDataProxy;
using Quandrel::Zarpo::Proxy::ApplicationExceptionProxy;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;
using Quandrel::Zarpo::Proxy::ObjectNotFoundExceptionProxy;
using Structure::AreaReinforcementCurveProxy;

const std::string kManagedObjectFailure = "The managed object is not valid.";
const std::string kInternalFailure = "An unidentified native exception was thrown by internal Zarpo code.";

std::string utf8(const Ref<clr::String>& s) {
  return s ? s->ToUtf8() : std::string("<null>");
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

template <class E, class F>
E expectThrow(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw " << typeid(e).name() << " instead of " << typeid(E).name();
    throw;
  }
  ADD_FAILURE() << "nothing thrown, expected " << typeid(E).name();
  throw std::logic_error("nothing thrown");
}

// A model line and arc joined tangentially, a boundary line with its level range, and proxies.
struct Ctx : DatumFixture {
  Ctx() {
    lineNative = doc->create<CurveElem>(CurveElementType::ModelCurve,
                                        std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    arcNative = doc->create<CurveElem>(CurveElementType::DetailCurve,
                                       std::make_unique<GArc>(XYZ(0, 0, 0), 5.0, 0.0, 1.5));
    lineNative->adjoin(1, arcNative->getId(), true);
    lineNative->setLineStyleIds({ElementId(30), ElementId(10), ElementId(20)});
    GLine boundaryCurve(XYZ(0, 0, 0), XYZ(0, 5, 0));
    boundaryNative = CurveElem::createAreaBasedLoadBoundaryLine(doc, &boundaryCurve, level0->getId());
    document = clr::gcnew<DocumentProxy>(doc);
    line = clr::gcnew<CurveElementProxy>(lineNative);
    boundary = clr::gcnew<CurveElementProxy>(boundaryNative);
    arcId = clr::gcnew<ElementIdProxy>(arcNative->getId());
    levelId = clr::gcnew<ElementIdProxy>(level1->getId());
    curve = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(3, 0, 0)), true);
    curves = clr::gcnew<clr::List<CurveProxy>>();
    curves->Add(curve);
    plane = clr::gcnew<SketchPlaneProxy>(floorPlane);
    filter = clr::gcnew<CurveElementFilterProxy>(CurveElementTypeProxy::Cloud, true);
    data = CurveElementProxy::GetAreaBasedLoadBoundaryLineData(boundary);
    location = clr::gcnew<PointLocationOnCurveProxy>(PointOnCurveMeasurementTypeProxy::SegmentLength, 2.5,
                                                     PointOnCurveMeasureFromProxy::End);
    // Both curves sketched on one host face, and three points that make a rectangle and an arc.
    for (CurveElem* c : {lineNative, arcNative}) {
      c->setSketchOnSurfaceValue(true);
      c->setHostFace(Pick(ElementId(500), 3, 2));
    }
    curveIds = clr::gcnew<clr::List<ElementIdProxy>>();
    curveIds->Add(clr::gcnew<ElementIdProxy>(lineNative->getId()));
    curveIds->Add(arcId);
    hostFace = clr::gcnew<ReferenceProxy>(new Pick(ElementId(500), 3, 2), true);
    start = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(4, 0, 0)));
    end = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(-4, 0, 0)));
    interior = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(0, 4, 0)));
  }

  CurveElem* lineNative;
  CurveElem* arcNative;
  CurveElem* boundaryNative;
  Ref<DocumentProxy> document;
  Ref<CurveElementProxy> line;
  Ref<CurveElementProxy> boundary;
  Ref<ElementIdProxy> arcId;
  Ref<ElementIdProxy> levelId;
  Ref<LineProxy> curve;
  Ref<clr::List<CurveProxy>> curves;
  Ref<SketchPlaneProxy> plane;
  Ref<CurveElementFilterProxy> filter;
  Ref<AreaBasedLoadBoundaryLineDataProxy> data;
  Ref<PointLocationOnCurveProxy> location;
  Ref<clr::List<ElementIdProxy>> curveIds;
  Ref<ReferenceProxy> hostFace;
  Ref<ReferencePointProxy> start, end, interior;
  Ref<clr::IList<ElementIdProxy>> createdCurves, createdCorners;
};

using Call = void (*)(Ctx&);

struct NullArg {
  const char* name;
  Call call;
};

struct Member {
  std::string name;
  std::string function;
  std::string unit;
  std::string shortName;  // empty for a static function
  std::string native;
  Call call;
  Call nullSelf;
  std::vector<NullArg> nullArgs;
  std::string errorMessage = {};  // empty: no error code
};

const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";
using CE = CurveElementProxy;
using AD = AreaBasedLoadBoundaryLineDataProxy;

Member curveMember(std::string member, std::string native, Call call, Call nullSelf,
                   std::vector<NullArg> args) {
  std::string name = member;
  for (char& ch : name)
    if (ch == ':') ch = '_';
  // Getters that convert nothing live in the class header.
  std::string unit = member.ends_with("::get") ? "gensrc/elements/APICurveElemProxy.h"
                                               : "gensrc/elements/APICurveElemProxy.cpp";
  return {"CurveElement_" + name,
          kNs + "CurveElementProxy::" + member,
          std::move(unit),
          nullSelf ? "CurveElement" : "",
          native,
          call,
          nullSelf,
          std::move(args)};
}

Member dataMember(std::string member, std::string native, Call call, Call nullSelf,
                  std::vector<NullArg> args) {
  std::string name = member;
  for (char& ch : name)
    if (ch == ':') ch = '_';
  return {"BoundaryData_" + name,
          kNs + "Electrical::AreaBasedLoadBoundaryLineDataProxy::" + member,
          "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.cpp",
          "AreaBasedLoadBoundaryLineData",
          "AreaBasedLoadBoundaryLineDataAccessor::" + native,
          call,
          nullSelf,
          std::move(args)};
}

std::vector<Member> members() {
  std::vector<Member> m;
  m.push_back(curveMember(
      "CurveElementType::get", "CurveElem::getCurveElementType",
      [](Ctx& c) { (void)CE::get_CurveElementType(c.line); },
      [](Ctx&) { (void)CE::get_CurveElementType({}); }, {}));
  m.push_back(curveMember(
      "SupportsTangentLocks::get", "CurveElem::supportsTangentLocks",
      [](Ctx& c) { (void)CE::get_SupportsTangentLocks(c.line); },
      [](Ctx&) { (void)CE::get_SupportsTangentLocks({}); }, {}));
  m.push_back(curveMember(
      "GetLineStyleIds", "CurveElem::getLineStyleIds", [](Ctx& c) { (void)CE::GetLineStyleIds(c.line); },
      [](Ctx&) { (void)CE::GetLineStyleIds({}); }, {}));
  m.push_back(curveMember(
      "GetAdjoinedCurveElements", "CurveElem::getAdjoinedCurveElements",
      [](Ctx& c) { (void)CE::GetAdjoinedCurveElements(c.line, 1); },
      [](Ctx&) { (void)CE::GetAdjoinedCurveElements({}, 1); }, {}));
  m.push_back(curveMember(
      "IsAdjoinedCurveElement", "CurveElem::isAdjoinedCurveElement",
      [](Ctx& c) { (void)CE::IsAdjoinedCurveElement(c.line, 1, c.arcId); },
      [](Ctx& c) { (void)CE::IsAdjoinedCurveElement({}, 1, c.arcId); },
      {{"other", [](Ctx& c) { (void)CE::IsAdjoinedCurveElement(c.line, 1, {}); }}}));
  m.push_back(curveMember(
      "HasTangentJoin", "CurveElem::hasTangentJoin",
      [](Ctx& c) { (void)CE::HasTangentJoin(c.line, 1, c.arcId); },
      [](Ctx& c) { (void)CE::HasTangentJoin({}, 1, c.arcId); },
      {{"other", [](Ctx& c) { (void)CE::HasTangentJoin(c.line, 1, {}); }}}));
  m.push_back(curveMember(
      "HasTangentLocks", "CurveElem::hasTangentLocks", [](Ctx& c) { (void)CE::HasTangentLocks(c.line, 1); },
      [](Ctx&) { (void)CE::HasTangentLocks({}, 1); }, {}));
  m.push_back(curveMember(
      "GetTangentLock", "CurveElem::getTangentLock",
      [](Ctx& c) { (void)CE::GetTangentLock(c.line, 1, c.arcId); },
      [](Ctx& c) { (void)CE::GetTangentLock({}, 1, c.arcId); },
      {{"other", [](Ctx& c) { (void)CE::GetTangentLock(c.line, 1, {}); }}}));
  m.push_back(curveMember(
      "SetTangentLock", "CurveElem::setTangentLock",
      [](Ctx& c) { CE::SetTangentLock(c.line, 1, c.arcId, true); },
      [](Ctx& c) { CE::SetTangentLock({}, 1, c.arcId, true); },
      {{"other", [](Ctx& c) { CE::SetTangentLock(c.line, 1, {}, true); }}}));
  m.push_back(curveMember(
      "CreateAreaBasedLoadBoundaryLine", "CurveElem::createAreaBasedLoadBoundaryLine",
      [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLine(c.document, c.curve, c.levelId); }, nullptr,
      {{"document", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLine({}, c.curve, c.levelId); }},
       {"curve", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLine(c.document, {}, c.levelId); }},
       {"levelId", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLine(c.document, c.curve, {}); }}}));
  m.push_back(curveMember(
      "CreateAreaBasedLoadBoundaryLines", "CurveElem::createAreaBasedLoadBoundaryLines",
      [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLines(c.document, c.curves, c.levelId); }, nullptr,
      {{"document", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLines({}, c.curves, c.levelId); }},
       {"curves", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLines(c.document, {}, c.levelId); }},
       {"levelId", [](Ctx& c) { (void)CE::CreateAreaBasedLoadBoundaryLines(c.document, c.curves, {}); }}}));
  m.push_back(curveMember(
      "GetAreaBasedLoadBoundaryLineData", "CurveElem::getAreaBasedLoadBoundaryLineData",
      [](Ctx& c) { (void)CE::GetAreaBasedLoadBoundaryLineData(c.boundary); },
      [](Ctx&) { (void)CE::GetAreaBasedLoadBoundaryLineData({}); }, {}));
  m.push_back(curveMember(
      "SetSketchPlaneAndCurve_DontCall", "CurveElem::setSketchPlaneAndCurve_DontCall",
      [](Ctx& c) { CE::SetSketchPlaneAndCurve_DontCall(c.line, c.plane, c.curve); },
      [](Ctx& c) { CE::SetSketchPlaneAndCurve_DontCall({}, c.plane, c.curve); },
      {{"plane", [](Ctx& c) { CE::SetSketchPlaneAndCurve_DontCall(c.line, {}, c.curve); }},
       {"curve", [](Ctx& c) { CE::SetSketchPlaneAndCurve_DontCall(c.line, c.plane, {}); }}}));
  m.push_back({"CurveElementFilter_CurveElementType_get",
               kNs + "CurveElementFilterProxy::CurveElementType::get",
               "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h",
               "CurveElementFilter",
               "CurveElementFilter::getCurveElementType",
               [](Ctx& c) { (void)CurveElementFilterProxy::get_CurveElementType(c.filter); },
               [](Ctx&) { (void)CurveElementFilterProxy::get_CurveElementType({}); },
               {}});
  m.push_back(dataMember(
      "BottomLevelId::get", "getBottomLevelId", [](Ctx& c) { (void)AD::get_BottomLevelId(c.data); },
      [](Ctx&) { (void)AD::get_BottomLevelId({}); }, {}));
  m.push_back(dataMember(
      "BottomLevelId::set", "setBottomLevelId", [](Ctx& c) { AD::set_BottomLevelId(c.data, c.levelId); },
      [](Ctx& c) { AD::set_BottomLevelId({}, c.levelId); },
      {{"levelId", [](Ctx& c) { AD::set_BottomLevelId(c.data, {}); }}}));
  m.push_back(dataMember(
      "TopLevelId::get", "getTopLevelId", [](Ctx& c) { (void)AD::get_TopLevelId(c.data); },
      [](Ctx&) { (void)AD::get_TopLevelId({}); }, {}));
  m.push_back(dataMember(
      "TopLevelId::set", "setTopLevelId", [](Ctx& c) { AD::set_TopLevelId(c.data, c.levelId); },
      [](Ctx& c) { AD::set_TopLevelId({}, c.levelId); },
      {{"levelId", [](Ctx& c) { AD::set_TopLevelId(c.data, {}); }}}));
  m.push_back(dataMember(
      "IsLevelWithinRange", "isLevelWithinRange",
      [](Ctx& c) { (void)AD::IsLevelWithinRange(c.data, c.levelId); },
      [](Ctx& c) { (void)AD::IsLevelWithinRange({}, c.levelId); },
      {{"levelId", [](Ctx& c) { (void)AD::IsLevelWithinRange(c.data, {}); }}}));
  m.push_back(dataMember(
      "IsElevationWithinRange", "isElevationWithinRange",
      [](Ctx& c) { (void)AD::IsElevationWithinRange(c.data, 1.0); },
      [](Ctx&) { (void)AD::IsElevationWithinRange({}, 1.0); }, {}));
  m.push_back(dataMember(
      "GetLevelIdsInRange", "getLevelIdsInRange", [](Ctx& c) { (void)AD::GetLevelIdsInRange(c.data); },
      [](Ctx&) { (void)AD::GetLevelIdsInRange({}); }, {}));
  using PL = PointLocationOnCurveProxy;
  const auto locationMember = [](std::string member, std::string native, Call call, Call nullSelf) {
    std::string name = member;
    for (char& ch : name)
      if (ch == ':') ch = '_';
    const char* unit = member.ends_with("::get") ? "gensrc/elements/APIPointLocationOnCurveProxy.h"
                                                 : "gensrc/elements/APIPointLocationOnCurveProxy.cpp";
    return Member{"Location_" + name,
                  kNs + "PointLocationOnCurveProxy::" + member,
                  unit,
                  "PointLocationOnCurve",
                  "PointLocationOnCurve::" + native,
                  call,
                  nullSelf,
                  {}};
  };
  constexpr auto kAngle = PointOnCurveMeasurementTypeProxy::Angle;
  constexpr auto kEnd = PointOnCurveMeasureFromProxy::End;
  m.push_back(locationMember(
      "MeasurementType::get", "getMeasurementType", [](Ctx& c) { (void)PL::get_MeasurementType(c.location); },
      [](Ctx&) { (void)PL::get_MeasurementType({}); }));
  m.push_back(locationMember(
      "MeasurementType::set", "setMeasurementTypeForAPI",
      [](Ctx& c) { PL::set_MeasurementType(c.location, kAngle); },
      [](Ctx&) { PL::set_MeasurementType({}, kAngle); }));
  m.push_back(locationMember(
      "MeasurementValue::get", "getMeasurementValue",
      [](Ctx& c) { (void)PL::get_MeasurementValue(c.location); },
      [](Ctx&) { (void)PL::get_MeasurementValue({}); }));
  m.push_back(locationMember(
      "MeasurementValue::set", "setMeasurementValueForAPI",
      [](Ctx& c) { PL::set_MeasurementValue(c.location, 1.0); },
      [](Ctx&) { PL::set_MeasurementValue({}, 1.0); }));
  m.push_back(locationMember(
      "MeasureFrom::get", "getMeasureFrom", [](Ctx& c) { (void)PL::get_MeasureFrom(c.location); },
      [](Ctx&) { (void)PL::get_MeasureFrom({}); }));
  m.push_back(locationMember(
      "MeasureFrom::set", "setMeasureFromForAPI", [](Ctx& c) { PL::set_MeasureFrom(c.location, kEnd); },
      [](Ctx&) { PL::set_MeasureFrom({}, kEnd); }));
  using CU = CurveByPointsUtilsProxy;
  const auto utilsMember = [](std::string member, std::string native, Call call, std::vector<NullArg> args,
                              std::string errorMessage = {}) {
    return Member{"CurveByPointsUtils_" + member,
                  kNs + "CurveByPointsUtilsProxy::" + member,
                  "gensrc/elements/APICurveByPointsUtilsProxy.cpp",
                  "",
                  "CurveByPointsUtils::" + native,
                  call,
                  nullptr,
                  std::move(args),
                  std::move(errorMessage)};
  };
  constexpr auto kLevel = CurveProjectionTypeProxy::ParallelToLevel;
  m.push_back(utilsMember("GetProjectionType", "getProjectionType",
                          [](Ctx& c) { (void)CU::GetProjectionType(c.line); },
                          {{"curveElem", [](Ctx&) { (void)CU::GetProjectionType({}); }}}));
  m.push_back(utilsMember("SetProjectionType", "setProjectionType",
                          [](Ctx& c) { CU::SetProjectionType(c.line, kLevel); },
                          {{"curveElem", [](Ctx&) { CU::SetProjectionType({}, kLevel); }}}));
  m.push_back(utilsMember("GetSketchOnSurface", "getSketchOnSurface",
                          [](Ctx& c) { (void)CU::GetSketchOnSurface(c.line); },
                          {{"curveElem", [](Ctx&) { (void)CU::GetSketchOnSurface({}); }}}));
  m.push_back(utilsMember("SetSketchOnSurface", "setSketchOnSurface",
                          [](Ctx& c) { CU::SetSketchOnSurface(c.line, true); },
                          {{"curveElem", [](Ctx&) { CU::SetSketchOnSurface({}, true); }}}));
  m.push_back(utilsMember(
      "ValidateCurveElementIdArrayForFaceRegions", "validateCurveElementIdArrayForFaceRegions",
      [](Ctx& c) { (void)CU::ValidateCurveElementIdArrayForFaceRegions(c.document, c.curveIds); },
      {{"document", [](Ctx& c) { (void)CU::ValidateCurveElementIdArrayForFaceRegions({}, c.curveIds); }},
       {"curveElemIds",
        [](Ctx& c) { (void)CU::ValidateCurveElementIdArrayForFaceRegions(c.document, {}); }}}));
  m.push_back(utilsMember(
      "AddCurvesToFaceRegion", "addCurvesToFaceRegion",
      [](Ctx& c) { CU::AddCurvesToFaceRegion(c.document, c.curveIds); },
      {{"document", [](Ctx& c) { CU::AddCurvesToFaceRegion({}, c.curveIds); }},
       {"curveElemIds", [](Ctx& c) { CU::AddCurvesToFaceRegion(c.document, {}); }}},
      "Failed to add curves to FaceRegion."));
  m.push_back(utilsMember("GetHostFace", "getHostFace", [](Ctx& c) { (void)CU::GetHostFace(c.line); },
                          {{"curveElem", [](Ctx&) { (void)CU::GetHostFace({}); }}}));
  m.push_back(utilsMember("GetFaceRegions", "getFaceRegions",
                          [](Ctx& c) { (void)CU::GetFaceRegions(c.document, c.hostFace); },
                          {{"cda", [](Ctx& c) { (void)CU::GetFaceRegions({}, c.hostFace); }},
                           {"referenceOfFace", [](Ctx& c) { (void)CU::GetFaceRegions(c.document, {}); }}}));
  constexpr auto kTop = CurveProjectionTypeProxy::FromTopDown;
  m.push_back(utilsMember(
      "CreateRectangle", "createRectangle",
      [](Ctx& c) {
        CU::CreateRectangle(c.document, c.start, c.interior, kTop, false, false, c.createdCurves,
                            c.createdCorners);
      },
      {{"document",
        [](Ctx& c) {
          CU::CreateRectangle({}, c.start, c.interior, kTop, false, false, c.createdCurves, c.createdCorners);
        }},
       {"startPoint",
        [](Ctx& c) {
          CU::CreateRectangle(c.document, {}, c.interior, kTop, false, false, c.createdCurves,
                              c.createdCorners);
        }},
       {"endPoint",
        [](Ctx& c) {
          CU::CreateRectangle(c.document, c.start, {}, kTop, false, false, c.createdCurves, c.createdCorners);
        }}},
      "Unable to create rectangle."));
  m.push_back(utilsMember(
      "CreateArcThroughPoints", "createArcThroughPoints",
      [](Ctx& c) { (void)CU::CreateArcThroughPoints(c.document, c.start, c.end, c.interior); },
      {{"document", [](Ctx& c) { (void)CU::CreateArcThroughPoints({}, c.start, c.end, c.interior); }},
       {"startPoint", [](Ctx& c) { (void)CU::CreateArcThroughPoints(c.document, {}, c.end, c.interior); }},
       {"endPoint", [](Ctx& c) { (void)CU::CreateArcThroughPoints(c.document, c.start, {}, c.interior); }},
       {"interiorPoint", [](Ctx& c) { (void)CU::CreateArcThroughPoints(c.document, c.start, c.end, {}); }}}));
  return m;
}

const std::vector<Member>& memberTable() {
  static const std::vector<Member> table = members();
  return table;
}

enum class Failure { NullReceiver, NullArgument, Application, NativeCrash, ErrorCode };

struct FailureCase {
  const Member* member;
  Failure failure;
  size_t arg = 0;  // NullArgument: which one
};

std::string caseName(const FailureCase& c) {
  switch (c.failure) {
    case Failure::NullReceiver:
      return c.member->name + "_NullReceiver";
    case Failure::NullArgument:
      return c.member->name + "_Null_" + c.member->nullArgs[c.arg].name;
    case Failure::Application:
      return c.member->name + "_ApplicationException";
    case Failure::NativeCrash:
      return c.member->name + "_NativeCrash";
    case Failure::ErrorCode:
      return c.member->name + "_ErrorCode";
  }
  return "?";
}

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << caseName(c);
}

std::vector<FailureCase> failureCases() {
  std::vector<FailureCase> cases;
  for (const Member& m : memberTable()) {
    if (m.nullSelf) cases.push_back({&m, Failure::NullReceiver});
    for (size_t i = 0; i < m.nullArgs.size(); ++i) cases.push_back({&m, Failure::NullArgument, i});
    cases.push_back({&m, Failure::Application});
    cases.push_back({&m, Failure::NativeCrash});
    if (!m.errorMessage.empty()) cases.push_back({&m, Failure::ErrorCode});
  }
  return cases;
}

class MemberFailureTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  void expectOwnIdentity(const ExceptionProxy& e, const Member& m) {
    ASSERT_TRUE(e.get_FunctionId());
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), m.function);
    EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), m.unit);
    EXPECT_GT(e.get_FunctionId()->get_Line(), 0);
  }

  FaultInjector::Guard m_guard;
  Ctx m_ctx;
};

TEST_P(MemberFailureTest, Fails) {
  const FailureCase& c = GetParam();
  const Member& m = *c.member;
  switch (c.failure) {
    case Failure::NullReceiver: {
      FaultInjector::CallRecorder recorder;
      auto e = expectThrow<ArgumentNullExceptionProxy>([&] { m.nullSelf(m_ctx); });
      EXPECT_EQ(utf8(e.get_ArgName()), m.shortName);
      expectOwnIdentity(e, m);
      EXPECT_EQ(recorder.total(), 0);
      break;
    }
    case Failure::NullArgument: {
      const NullArg& arg = m.nullArgs[c.arg];
      FaultInjector::CallRecorder recorder;
      auto e = expectThrow<ArgumentNullExceptionProxy>([&] { arg.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_ArgName()), arg.name);
      // The descriptor names the member the argument belongs to.
      EXPECT_NE(utf8(e.get_Message()).find(m.function), std::string::npos) << utf8(e.get_Message());
      EXPECT_EQ(recorder.count(m.native), 0);
      break;
    }
    case Failure::Application: {
      FaultInjector::armApplicationException(m.native, L"Refused by the test.");
      auto e = expectThrow<ApplicationExceptionProxy>([&] { m.call(m_ctx); });
      // The foundation's proxy for a plain native ApplicationException, with its message and
      // the native throw site's identity.
      EXPECT_EQ(typeid(e), typeid(ApplicationExceptionProxy));
      EXPECT_EQ(utf8(e.get_Message()), "Refused by the test.");
      ASSERT_TRUE(e.get_FunctionId());
      EXPECT_TRUE(endsWith(utf8(e.get_FunctionId()->get_File()), "CurveMembersTest.cpp"));
      break;
    }
    case Failure::NativeCrash: {
      FaultInjector::armNativeCrash(m.native, "crashed");
      auto e = expectThrow<InternalExceptionProxy>([&] { m.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
      expectOwnIdentity(e, m);
      break;
    }
    case Failure::ErrorCode: {
      FaultInjector::armError(m.native, 7);
      auto e = expectThrow<InvalidOperationExceptionProxy>([&] { m.call(m_ctx); });
      EXPECT_EQ(utf8(e.get_Message()), m.errorMessage);
      expectOwnIdentity(e, m);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Curves, MemberFailureTest, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return caseName(info.param);
                         });

TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  for (const Member& m : memberTable()) {
    Ctx ctx;
    EXPECT_NO_THROW(m.call(ctx)) << m.name;
  }
}

struct CurveMembersTest : ::testing::Test {
  FaultInjector::Guard guard;
  Ctx c;
};

TEST_F(CurveMembersTest, BoundaryLinesCrossThroughTheCustomCreatorWithNullEntries) {
  Ref<CurveElementProxy> one = CE::CreateAreaBasedLoadBoundaryLine(c.document, c.curve, c.levelId);
  EXPECT_TRUE(one.is<ModelLineProxy>());
  c.curves->Add(clr::gcnew<CurveProxy>(new GCurve(), true));
  c.curves->Add(clr::gcnew<ArcProxy>(new GArc(XYZ(0, 0, 0), 1.0, 0.0, 1.0), true));
  Ref<clr::IList<CurveElementProxy>> many =
      CE::CreateAreaBasedLoadBoundaryLines(c.document, c.curves, c.levelId);
  ASSERT_EQ(many->get_Count(), 3);
  EXPECT_TRUE(many->get_Item(0).is<ModelLineProxy>());
  EXPECT_FALSE(many->get_Item(1));
  EXPECT_TRUE(many->get_Item(2).is<ModelArcProxy>());
  EXPECT_EQ(CE::get_CurveElementType(many->get_Item(2)), CurveElementTypeProxy::AreaBasedLoadBoundary);
}

TEST_F(CurveMembersTest, LineStylesComeInAscendingOrderAndJoinsAsASet) {
  Ref<clr::ICollection<ElementIdProxy>> styles = CE::GetLineStyleIds(c.line);
  std::vector<int64_t> values;
  for (const Ref<ElementIdProxy>& id : styles) values.push_back(ElementIdProxy::get_Value(id));
  EXPECT_EQ(values, (std::vector<int64_t>{10, 20, 30}));
  Ref<clr::ISet<ElementIdProxy>> joined = CE::GetAdjoinedCurveElements(c.line, 1);
  EXPECT_EQ(joined->get_Count(), 1);
  EXPECT_TRUE(joined->Contains(c.arcId));
  EXPECT_FALSE(CE::GetTangentLock(c.line, 1, c.arcId));
  CE::SetTangentLock(c.line, 1, c.arcId, true);
  EXPECT_TRUE(CE::GetTangentLock(c.line, 1, c.arcId));
  EXPECT_THROW(CE::SetTangentLock(c.line, 0, c.arcId, true), ExceptionProxy);
}

TEST_F(CurveMembersTest, BoundaryDataIsOwnedAndOutlivesTheCurveProxy) {
  EXPECT_FALSE(CE::GetAreaBasedLoadBoundaryLineData(c.line));
  const int32_t live = AreaBasedLoadBoundaryLineDataAccessor::liveCount();
  Ref<AD> data = CE::GetAreaBasedLoadBoundaryLineData(c.boundary);
  EXPECT_EQ(AreaBasedLoadBoundaryLineDataAccessor::liveCount(), live + 1);
  c.boundary->Dispose();
  c.boundary = {};
  AD::set_TopLevelId(data, c.levelId);
  EXPECT_EQ(ElementIdProxy::get_Value(AD::get_TopLevelId(data)), c.level1->getId().asInt64());
  EXPECT_TRUE(AD::IsElevationWithinRange(data, 6.0));
  EXPECT_EQ(AD::GetLevelIdsInRange(data)->get_Count(), 2);
  EXPECT_TRUE(AD::get_IsValidObject(data));
  data->Dispose();
  EXPECT_EQ(AreaBasedLoadBoundaryLineDataAccessor::liveCount(), live);
  EXPECT_FALSE(AD::get_IsValidObject(data));
  auto e = expectThrow<InvalidObjectExceptionProxy>([&] { (void)AD::get_TopLevelId(data); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
}

TEST_F(CurveMembersTest, AFilterWhoseConstructionFailsFreesItsAllocationAndMakesNoProxy) {
  const int32_t allocated = CurveElementFilter::allocationCount();
  FaultInjector::armNativeCrash("CurveElementFilter::CurveElementFilter", "refused");
  auto e = expectThrow<InternalExceptionProxy>(
      [] { (void)clr::gcnew<CurveElementFilterProxy>(CurveElementTypeProxy::Cloud); });
  ASSERT_TRUE(e.get_FunctionId());
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()),
            "`anonymous-namespace'::CurveElementFilter_constructor");
  EXPECT_EQ(CurveElementFilter::allocationCount(), allocated);
  EXPECT_EQ(CurveElementFilterProxy::get_CurveElementType(c.filter), CurveElementTypeProxy::Cloud);
}

TEST_F(CurveMembersTest, AreaReinforcementCurveReadsItsCurveAndData) {
  auto* native = c.doc->create<CurveElem>(CurveElementType::ModelCurve,
                                          std::make_unique<GArc>(XYZ(0, 0, 0), 2.0, 0.0, 1.0),
                                          std::make_unique<AreaReinforcementCurveData>());
  Ref<clr::Object> crossed = CurveElem_CurveElement_CustomCreator(native, false);
  Ref<AreaReinforcementCurveProxy> proxy = crossed.as<AreaReinforcementCurveProxy>();
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(AreaReinforcementCurveProxy::get_Curve(proxy).is<ArcProxy>());
  native->setGeomCurve(std::make_unique<GCurve>(77));
  EXPECT_FALSE(AreaReinforcementCurveProxy::get_Curve(proxy).is<ArcProxy>());
}

TEST_F(CurveMembersTest, ALocationMadeByItsConstructorIsOwnedAndValuesCrossUnchecked) {
  using PL = PointLocationOnCurveProxy;
  const int32_t live = PointLocationOnCurve::liveCount();
  Ref<PL> location = clr::gcnew<PL>(PointOnCurveMeasurementTypeProxy::NormalizedCurveParameter, 0.25,
                                    PointOnCurveMeasureFromProxy::Beginning);
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live + 1);
  PL::set_MeasurementType(location, static_cast<PointOnCurveMeasurementTypeProxy>(42));
  EXPECT_EQ(location->getNativeObjectAsPointLocationOnCurve()->getMeasurementType(), 42);
  EXPECT_EQ(PL::get_MeasurementValue(location), 0.25);
  location->Dispose();
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live);
  EXPECT_FALSE(PL::get_IsValidObject(location));
  auto e = expectThrow<InvalidObjectExceptionProxy>([&] { (void)PL::get_MeasureFrom(location); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);

  FaultInjector::armNativeCrash("PointLocationOnCurve::PointLocationOnCurve", "refused");
  auto failed = expectThrow<InternalExceptionProxy>([] {
    (void)clr::gcnew<PL>(PointOnCurveMeasurementTypeProxy::Angle, 1.0, PointOnCurveMeasureFromProxy::End);
  });
  ASSERT_TRUE(failed.get_FunctionId());
  EXPECT_EQ(utf8(failed.get_FunctionId()->get_Function()),
            "`anonymous-namespace'::PointLocationOnCurve_constructor");
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live);
}

TEST_F(CurveMembersTest, ARectangleThatFailsStillReplacesBothLists) {
  using CU = CurveByPointsUtilsProxy;
  const Ref<clr::IList<ElementIdProxy>> oldCurves = clr::gcnew<clr::List<ElementIdProxy>>();
  c.createdCurves = oldCurves;
  c.createdCorners = {};
  // Curves asked to follow a surface are made, but report that they found none.
  auto e = expectThrow<InvalidOperationExceptionProxy>([&] {
    CU::CreateRectangle(c.document, c.start, c.interior, CurveProjectionTypeProxy::FromTopDown, false, true,
                        c.createdCurves, c.createdCorners);
  });
  EXPECT_EQ(utf8(e.get_Message()), "Unable to create rectangle.");
  ASSERT_TRUE(c.createdCurves);
  ASSERT_TRUE(c.createdCorners);
  EXPECT_NE(c.createdCurves.get(), oldCurves.get());
  EXPECT_EQ(c.createdCurves->get_Count(), 4);
  EXPECT_EQ(c.createdCorners->get_Count(), 2);
  for (const Ref<ElementIdProxy>& id : c.createdCurves)
    EXPECT_TRUE(dynamic_cast<CurveElem*>(c.doc->getElement(ElementId(ElementIdProxy::get_Value(id)))));
  for (const Ref<ElementIdProxy>& id : c.createdCorners)
    EXPECT_TRUE(dynamic_cast<ReferencePoint*>(c.doc->getElement(ElementId(ElementIdProxy::get_Value(id)))));

  // Without width nothing is made and both lists come back empty.
  auto flat = expectThrow<InvalidOperationExceptionProxy>([&] {
    CU::CreateRectangle(c.document, c.start, c.end, CurveProjectionTypeProxy::FromTopDown, false, false,
                        c.createdCurves, c.createdCorners);
  });
  EXPECT_EQ(c.createdCurves->get_Count(), 0);
  EXPECT_EQ(c.createdCorners->get_Count(), 0);
}

TEST_F(CurveMembersTest, HostFacesAndFaceRegionsAreOwnedByTheirReferences) {
  using CU = CurveByPointsUtilsProxy;
  const int32_t picks = Pick::liveCount();
  EXPECT_FALSE(CU::GetHostFace(c.boundary));
  Ref<ReferenceProxy> host = CU::GetHostFace(c.line);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->getPick()->getIndex(), 3);
  EXPECT_EQ(Pick::liveCount(), picks + 1);
  host->Dispose();
  EXPECT_EQ(Pick::liveCount(), picks);

  EXPECT_TRUE(CU::ValidateCurveElementIdArrayForFaceRegions(c.document, c.curveIds));
  CU::AddCurvesToFaceRegion(c.document, c.curveIds);
  auto* other = c.doc->create<CurveElem>(CurveElementType::CurveByPoints,
                                         std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(0, 1, 0)));
  other->setSketchOnSurfaceValue(true);
  other->setHostFace(Pick(ElementId(500), 3, 2));
  const Ref<clr::List<ElementIdProxy>> second = clr::gcnew<clr::List<ElementIdProxy>>();
  second->Add(clr::gcnew<ElementIdProxy>(other->getId()));
  CU::AddCurvesToFaceRegion(c.document, second);

  const int32_t beforeRegions = Pick::liveCount();
  Ref<clr::IList<ReferenceProxy>> regions = CU::GetFaceRegions(c.document, c.hostFace);
  const OwnerArr<Pick> native =
      CurveByPointsUtils::getFaceRegions(ControlledConstDocAccess(*c.doc), *c.hostFace->getPick());
  ASSERT_EQ(regions->get_Count(), native.size());
  EXPECT_EQ(regions->get_Count(), 2);
  EXPECT_EQ(Pick::liveCount(), beforeRegions + 2 * native.size());
  for (const Ref<ReferenceProxy>& region : regions) region->Dispose();
  EXPECT_EQ(Pick::liveCount(), beforeRegions + native.size());

  // Curves on different faces make no region.
  other->setHostFace(Pick(ElementId(500), 4, 2));
  second->Add(c.arcId);
  EXPECT_FALSE(CU::ValidateCurveElementIdArrayForFaceRegions(c.document, second));
  auto e =
      expectThrow<InvalidOperationExceptionProxy>([&] { CU::AddCurvesToFaceRegion(c.document, second); });
  EXPECT_EQ(utf8(e.get_Message()), "Failed to add curves to FaceRegion.");
}

TEST_F(CurveMembersTest, ProjectionTypesCrossRawAndArcsComeBackAsTheirClass) {
  using CU = CurveByPointsUtilsProxy;
  CU::SetProjectionType(c.line, static_cast<CurveProjectionTypeProxy>(42));
  EXPECT_EQ(c.lineNative->projectionType(), 42);
  CU::SetProjectionType(c.line, CurveProjectionTypeProxy::FollowSurfaceUV);
  EXPECT_EQ(CU::GetProjectionType(c.line), CurveProjectionTypeProxy::FollowSurfaceUV);
  CU::SetSketchOnSurface(c.line, false);
  EXPECT_FALSE(CU::GetSketchOnSurface(c.line));

  EXPECT_TRUE(CU::CreateArcThroughPoints(c.document, c.start, c.end, c.interior).is<ModelArcProxy>());
  const Ref<ReferencePointProxy> between =
      clr::gcnew<ReferencePointProxy>(c.doc->create<ReferencePoint>(XYZ(1, 0, 0)));
  EXPECT_FALSE(CU::CreateArcThroughPoints(c.document, c.start, c.end, between));
}

// ---- An area-reinforcement curve outlives the element's geometry -----------------------------

// The curve taken from the element stays readable after the element's geometry was replaced and
// after the element was deleted.
TEST_F(CurveMembersTest, AreaReinforcementCurveOutlivesTheElementsGeometry) {
  auto* native = c.doc->create<CurveElem>(CurveElementType::ModelCurve,
                                          std::make_unique<GArc>(XYZ(0, 0, 0), 2.0, 0.0, 1.0),
                                          std::make_unique<AreaReinforcementCurveData>());
  Ref<AreaReinforcementCurveProxy> proxy =
      CurveElem_CurveElement_CustomCreator(native, false).as<AreaReinforcementCurveProxy>();
  ASSERT_TRUE(proxy);
  const Ref<ArcProxy> before = AreaReinforcementCurveProxy::get_Curve(proxy).as<ArcProxy>();
  ASSERT_TRUE(before);
  native->setGeomCurve(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(1, 0, 0)));
  const Ref<LineProxy> after = AreaReinforcementCurveProxy::get_Curve(proxy).as<LineProxy>();
  ASSERT_TRUE(after);
  ASSERT_TRUE(c.doc->deleteElement(native->getId()));
  EXPECT_EQ(before->getNativeObjectAsConstGArc()->getRadius(), 2.0);
  EXPECT_EQ(after->getNativeObjectAsConstGLine()->getEnd(), XYZ(1, 0, 0));
}

// ---- Boundary data whose document was closed -----------------------------------------------

// Every member of an owning data proxy whose document was closed fails as it does once its line
// was deleted from an open document; the proxy still owns its accessor.
TEST_F(CurveMembersTest, BoundaryDataOfAClosedDocumentFailsAsOverADeletedLine) {
  const Ref<AD> data = c.data;
  const Ref<ElementIdProxy> levelId = c.levelId;
  const std::vector<std::pair<std::string, std::function<void()>>> members = {
      {"BottomLevelId::get", [&] { (void)AD::get_BottomLevelId(data); }},
      {"BottomLevelId::set", [&] { AD::set_BottomLevelId(data, levelId); }},
      {"TopLevelId::get", [&] { (void)AD::get_TopLevelId(data); }},
      {"TopLevelId::set", [&] { AD::set_TopLevelId(data, levelId); }},
      {"IsLevelWithinRange", [&] { (void)AD::IsLevelWithinRange(data, levelId); }},
      {"IsElevationWithinRange", [&] { (void)AD::IsElevationWithinRange(data, 6.0); }},
      {"GetLevelIdsInRange", [&] { (void)AD::GetLevelIdsInRange(data); }},
  };
  ASSERT_TRUE(c.app->closeDocument(c.doc));
  for (const auto& [member, call] : members) {
    SCOPED_TRACE(member);
    EXPECT_THROW(call(), ObjectNotFoundExceptionProxy);
  }
  EXPECT_TRUE(AD::get_IsValidObject(data));
}

}  // namespace
