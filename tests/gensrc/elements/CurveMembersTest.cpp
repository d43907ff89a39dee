// The members of the curve-element, curve-filter and boundary-line-data proxies: one table drives
// every member through each failure the frame reports, and the cases beside it check what each
// member hands back and who owns it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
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
#include "support/MemberFailures.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;
using Electrical::AreaBasedLoadBoundaryLineDataProxy;
using Quandrel::Zarpo::Proxy::ExceptionProxy;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidOperationExceptionProxy;
using Quandrel::Zarpo::Proxy::ObjectNotFoundExceptionProxy;
using Structure::AreaReinforcementCurveProxy;

using testkit::expectThrow;
using testkit::kManagedObjectFailure;
using testkit::utf8;

// A model line and arc joined tangentially, a boundary line with its level range, and proxies.
struct Ctx : DatumFixture {
  // Builds the native elements first, then the proxies over them, and then what is derived from
  // those proxies, such as data from boundary. The document, the two levels and the floor plane
  // come from the DatumFixture base, which is constructed before this body runs. The handles made
  // here are the arguments the member table draws on, so they must be such that its calls succeed
  // when no fault is armed.
  Ctx() {
    lineNative = doc->create<CurveElem>(CurveElementType::ModelCurve,
                                        std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    arcNative = doc->create<CurveElem>(CurveElementType::DetailCurve,
                                       std::make_unique<GArc>(XYZ(0, 0, 0), 5.0, 0.0, 1.5));
    // Joins the arc at end 1 of the line and nowhere else. Calls that ask about end 1 find it,
    // while setting a tangent lock at end 0 throws.
    lineNative->adjoin(1, arcNative->getId(), true);
    // Given out of order, so that reading back 10, 20, 30 shows that the ids are sorted on the
    // way.
    lineNative->setLineStyleIds({ElementId(30), ElementId(10), ElementId(20)});
    GLine boundaryCurve(XYZ(0, 0, 0), XYZ(0, 5, 0));
    boundaryNative = CurveElem::createAreaBasedLoadBoundaryLine(doc, &boundaryCurve, level0->getId());
    document = clr::gcnew<DocumentProxy>(doc);
    line = clr::gcnew<CurveElementProxy>(lineNative);
    boundary = clr::gcnew<CurveElementProxy>(boundaryNative);
    arcId = clr::gcnew<ElementIdProxy>(arcNative->getId());
    levelId = clr::gcnew<ElementIdProxy>(level1->getId());
    // The true hands the new GLine over to the proxy. Proxies over elements are made without such
    // a flag, because their elements belong to the document.
    curve = clr::gcnew<LineProxy>(new GLine(XYZ(0, 0, 0), XYZ(3, 0, 0)), true);
    curves = clr::gcnew<clr::List<CurveProxy>>();
    curves->Add(curve);
    plane = clr::gcnew<SketchPlaneProxy>(floorPlane);
    filter = clr::gcnew<CurveElementFilterProxy>(CurveElementTypeProxy::Cloud, true);
    // Must be asked of the boundary line; for the ordinary line the same call gives null.
    data = CurveElementProxy::GetAreaBasedLoadBoundaryLineData(boundary);
    location = clr::gcnew<PointLocationOnCurveProxy>(PointOnCurveMeasurementTypeProxy::SegmentLength, 2.5,
                                                     PointOnCurveMeasureFromProxy::End);
    // Both curves sketched on one host face, and three points that make a rectangle and an arc.
    for (CurveElem* c : {lineNative, arcNative}) {
      c->setSketchOnSurfaceValue(true);
      // These values have to match those of hostFace below. A curve whose pick has 4 in place of 3
      // lies on another face, and a list that mixes the two is refused for a face region.
      c->setHostFace(Pick(ElementId(500), 3, 2));
    }
    curveIds = clr::gcnew<clr::List<ElementIdProxy>>();
    curveIds->Add(clr::gcnew<ElementIdProxy>(lineNative->getId()));
    curveIds->Add(arcId);
    hostFace = clr::gcnew<ReferenceProxy>(new Pick(ElementId(500), 3, 2), true);
    // The three points lie at distance 4 from the origin, so the arc through them has radius 4.
    // Start (4, 0, 0) and interior (0, 4, 0) differ in both x and y and serve as opposite corners
    // of a rectangle. Start and end (-4, 0, 0) share y = 0, so a rectangle between them would be
    // flat. Moving a point can break several tests at once.
    start = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(4, 0, 0)));
    end = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(-4, 0, 0)));
    interior = clr::gcnew<ReferencePointProxy>(doc->create<ReferencePoint>(XYZ(0, 4, 0)));
  }

  // The document owns these elements. The raw pointers are for changing or reading the native side
  // directly and become invalid when the element is deleted or the document closed.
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
  // Left null here; CreateRectangle must accept null handles and put its new lists into them.
  Ref<clr::IList<ElementIdProxy>> createdCurves, createdCorners;
};

using Member = testkit::MemberRow<Ctx>;
constexpr auto row = testkit::memberRow<Ctx>;

const std::string kNs = "Quandrel::Zarpo::Proxy::DB::";
using CE = CurveElementProxy;
using AD = AreaBasedLoadBoundaryLineDataProxy;

// Test names may hold letters, digits and underscores, so both colons are replaced:
// CurveElementType::get becomes CurveElementType__get. The argument is taken by value and edited
// in place.
std::string testName(std::string member) {
  for (char& ch : member)
    if (ch == ':') ch = '_';
  return member;
}

// An instance member of the curve element; a static one has no short name.
template <class F, class A>
Member curveMember(std::string member, std::string native, F call, A arguments,
                   std::vector<const char*> names = {}, std::string shortName = "CurveElement") {
  // Getters that convert nothing live in the class header.
  std::string unit = member.ends_with("::get") ? "gensrc/elements/APICurveElemProxy.h"
                                               : "gensrc/elements/APICurveElemProxy.cpp";
  // The expected source file follows from the suffix: SupportsTangentLocks::get is looked for in
  // the header, GetLineStyleIds in the .cpp, since it does not end in ::get. A property getter
  // implemented in the .cpp would break this rule and need a row of its own.
  return row("CurveElement_" + testName(member), kNs + "CurveElementProxy::" + member, std::move(unit),
             std::move(shortName), std::move(native), call, arguments, names);
}

// A member of the boundary data. Getters get no special treatment here: BottomLevelId::get is
// expected in the .cpp like the methods. The native class name is added by this helper, whereas
// callers of curveMember write theirs out.
template <class F, class A>
Member dataMember(std::string member, std::string native, F call, A arguments,
                  std::vector<const char*> names = {}) {
  return row(
      "BoundaryData_" + testName(member), kNs + "Electrical::AreaBasedLoadBoundaryLineDataProxy::" + member,
      "gensrc/elements/APIAreaBasedLoadBoundaryLineDataAccessorProxy.cpp", "AreaBasedLoadBoundaryLineData",
      "AreaBasedLoadBoundaryLineDataAccessor::" + native, call, arguments, names);
}

// A member of the point location, with the same header rule for getters as curveMember. There is
// no list of argument names, because the setters take an enum or a double, neither of which can be
// null.
template <class F, class A>
Member locationMember(std::string member, std::string native, F call, A arguments) {
  const char* unit = member.ends_with("::get") ? "gensrc/elements/APIPointLocationOnCurveProxy.h"
                                               : "gensrc/elements/APIPointLocationOnCurveProxy.cpp";
  return row("Location_" + testName(member), kNs + "PointLocationOnCurveProxy::" + member, unit,
             "PointLocationOnCurve", "PointLocationOnCurve::" + native, call, arguments);
}

// A static utility function. The short class name is therefore empty, and the member goes into the
// test name unchanged because none contains a colon. A row passes errorMessage when its function
// reports failure with a text of its own.
template <class F, class A>
Member utilsMember(std::string member, std::string native, F call, A arguments,
                   std::vector<const char*> names, std::string errorMessage = {}) {
  return row("CurveByPointsUtils_" + member, kNs + "CurveByPointsUtilsProxy::" + member,
             "gensrc/elements/APICurveByPointsUtilsProxy.cpp", "", "CurveByPointsUtils::" + native, call,
             arguments, names, std::move(errorMessage));
}

// The arguments of a member, by value.
#define ARGS(...) [](Ctx& c) { return std::tuple(__VA_ARGS__); }

// ARGS makes a lambda that is called later with the context of the running test, so the tuple
// copies that test's handles. Nothing from a Ctx is touched while the table itself is built, which
// is why the table can exist before any fixture does.
std::vector<Member> members() {
  std::vector<Member> m;
  m.push_back(curveMember("CurveElementType::get", "CurveElem::getCurveElementType",
                          &CE::get_CurveElementType, ARGS(c.line)));
  m.push_back(curveMember("SupportsTangentLocks::get", "CurveElem::supportsTangentLocks",
                          &CE::get_SupportsTangentLocks, ARGS(c.line)));
  m.push_back(
      curveMember("GetLineStyleIds", "CurveElem::getLineStyleIds", &CE::GetLineStyleIds, ARGS(c.line)));
  m.push_back(curveMember("GetAdjoinedCurveElements", "CurveElem::getAdjoinedCurveElements",
                          &CE::GetAdjoinedCurveElements, ARGS(c.line, 1)));
  // The names cover the handle arguments after the instance, in order, and skip plain values: the
  // 1 gets no name and c.arcId is reported as "other". A nullptr in such a list, as for
  // CreateRectangle, marks a handle that is allowed to be null.
  m.push_back(curveMember("IsAdjoinedCurveElement", "CurveElem::isAdjoinedCurveElement",
                          &CE::IsAdjoinedCurveElement, ARGS(c.line, 1, c.arcId), {"other"}));
  m.push_back(curveMember("HasTangentJoin", "CurveElem::hasTangentJoin", &CE::HasTangentJoin,
                          ARGS(c.line, 1, c.arcId), {"other"}));
  m.push_back(
      curveMember("HasTangentLocks", "CurveElem::hasTangentLocks", &CE::HasTangentLocks, ARGS(c.line, 1)));
  m.push_back(curveMember("GetTangentLock", "CurveElem::getTangentLock", &CE::GetTangentLock,
                          ARGS(c.line, 1, c.arcId), {"other"}));
  m.push_back(curveMember("SetTangentLock", "CurveElem::setTangentLock", &CE::SetTangentLock,
                          ARGS(c.line, 1, c.arcId, true), {"other"}));
  // Being static, this has no instance to leave out, so the document is named too and the short
  // name is passed as empty.
  m.push_back(curveMember("CreateAreaBasedLoadBoundaryLine", "CurveElem::createAreaBasedLoadBoundaryLine",
                          &CE::CreateAreaBasedLoadBoundaryLine, ARGS(c.document, c.curve, c.levelId),
                          {"document", "curve", "levelId"}, ""));
  m.push_back(curveMember("CreateAreaBasedLoadBoundaryLines", "CurveElem::createAreaBasedLoadBoundaryLines",
                          &CE::CreateAreaBasedLoadBoundaryLines, ARGS(c.document, c.curves, c.levelId),
                          {"document", "curves", "levelId"}, ""));
  // Uses c.boundary, not c.line, because an ordinary curve has no such data to return.
  m.push_back(curveMember("GetAreaBasedLoadBoundaryLineData", "CurveElem::getAreaBasedLoadBoundaryLineData",
                          &CE::GetAreaBasedLoadBoundaryLineData, ARGS(c.boundary)));
  m.push_back(curveMember("SetSketchPlaneAndCurve_DontCall", "CurveElem::setSketchPlaneAndCurve_DontCall",
                          &CE::SetSketchPlaneAndCurve_DontCall, ARGS(c.line, c.plane, c.curve),
                          {"plane", "curve"}));
  // The filter proxy lives in a different header from the curve element, so none of the helpers
  // fits and the row is written in full, with the underscores of its test name put in by hand.
  m.push_back(row("CurveElementFilter_CurveElementType_get",
                  kNs + "CurveElementFilterProxy::CurveElementType::get",
                  "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h", "CurveElementFilter",
                  "CurveElementFilter::getCurveElementType", &CurveElementFilterProxy::get_CurveElementType,
                  ARGS(c.filter)));
  m.push_back(dataMember("BottomLevelId::get", "getBottomLevelId", &AD::get_BottomLevelId, ARGS(c.data)));
  m.push_back(dataMember("BottomLevelId::set", "setBottomLevelId", &AD::set_BottomLevelId,
                         ARGS(c.data, c.levelId), {"levelId"}));
  m.push_back(dataMember("TopLevelId::get", "getTopLevelId", &AD::get_TopLevelId, ARGS(c.data)));
  m.push_back(dataMember("TopLevelId::set", "setTopLevelId", &AD::set_TopLevelId, ARGS(c.data, c.levelId),
                         {"levelId"}));
  m.push_back(dataMember("IsLevelWithinRange", "isLevelWithinRange", &AD::IsLevelWithinRange,
                         ARGS(c.data, c.levelId), {"levelId"}));
  // The elevation is a plain double, so there is no argument name to give.
  m.push_back(dataMember("IsElevationWithinRange", "isElevationWithinRange", &AD::IsElevationWithinRange,
                         ARGS(c.data, 1.0)));
  m.push_back(dataMember("GetLevelIdsInRange", "getLevelIdsInRange", &AD::GetLevelIdsInRange, ARGS(c.data)));
  using PL = PointLocationOnCurveProxy;
  m.push_back(locationMember("MeasurementType::get", "getMeasurementType", &PL::get_MeasurementType,
                             ARGS(c.location)));
  m.push_back(locationMember("MeasurementType::set", "setMeasurementTypeForAPI", &PL::set_MeasurementType,
                             ARGS(c.location, PointOnCurveMeasurementTypeProxy::Angle)));
  m.push_back(locationMember("MeasurementValue::get", "getMeasurementValue", &PL::get_MeasurementValue,
                             ARGS(c.location)));
  m.push_back(locationMember("MeasurementValue::set", "setMeasurementValueForAPI", &PL::set_MeasurementValue,
                             ARGS(c.location, 1.0)));
  m.push_back(locationMember("MeasureFrom::get", "getMeasureFrom", &PL::get_MeasureFrom, ARGS(c.location)));
  m.push_back(locationMember("MeasureFrom::set", "setMeasureFromForAPI", &PL::set_MeasureFrom,
                             ARGS(c.location, PointOnCurveMeasureFromProxy::End)));
  using CU = CurveByPointsUtilsProxy;
  m.push_back(utilsMember("GetProjectionType", "getProjectionType", &CU::GetProjectionType, ARGS(c.line),
                          {"curveElem"}));
  m.push_back(utilsMember("SetProjectionType", "setProjectionType", &CU::SetProjectionType,
                          ARGS(c.line, CurveProjectionTypeProxy::ParallelToLevel), {"curveElem"}));
  m.push_back(utilsMember("GetSketchOnSurface", "getSketchOnSurface", &CU::GetSketchOnSurface, ARGS(c.line),
                          {"curveElem"}));
  m.push_back(utilsMember("SetSketchOnSurface", "setSketchOnSurface", &CU::SetSketchOnSurface,
                          ARGS(c.line, true), {"curveElem"}));
  m.push_back(utilsMember("ValidateCurveElementIdArrayForFaceRegions",
                          "validateCurveElementIdArrayForFaceRegions",
                          &CU::ValidateCurveElementIdArrayForFaceRegions, ARGS(c.document, c.curveIds),
                          {"document", "curveElemIds"}));
  // Besides the faults common to the table, this function can refuse its input, and then it
  // reports the message given last.
  m.push_back(utilsMember("AddCurvesToFaceRegion", "addCurvesToFaceRegion", &CU::AddCurvesToFaceRegion,
                          ARGS(c.document, c.curveIds), {"document", "curveElemIds"},
                          "Failed to add curves to FaceRegion."));
  m.push_back(utilsMember("GetHostFace", "getHostFace", &CU::GetHostFace, ARGS(c.line), {"curveElem"}));
  // The document argument is reported as "cda" here, not as "document" like in the neighbouring
  // rows; the names must match what the exception carries.
  m.push_back(utilsMember("GetFaceRegions", "getFaceRegions", &CU::GetFaceRegions,
                          ARGS(c.document, c.hostFace), {"cda", "referenceOfFace"}));
  // The created lists are out-parameters, which may be null: the tuple's own handles receive them.
  m.push_back(utilsMember("CreateRectangle", "createRectangle", &CU::CreateRectangle,
                          ARGS(c.document, c.start, c.interior, CurveProjectionTypeProxy::FromTopDown, false,
                               false, c.createdCurves, c.createdCorners),
                          {"document", "startPoint", "endPoint", nullptr, nullptr},
                          "Unable to create rectangle."));
  // The interior point is passed last, after both ends, and not in the order in which the points
  // lie along the arc.
  m.push_back(utilsMember("CreateArcThroughPoints", "createArcThroughPoints", &CU::CreateArcThroughPoints,
                          ARGS(c.document, c.start, c.end, c.interior),
                          {"document", "startPoint", "endPoint", "interiorPoint"}));
  return m;
}

#undef ARGS

// Built on the first call and then shared, so the failure suite and the unarmed run work from the
// same rows.
const std::vector<Member>& memberTable() {
  static const std::vector<Member> table = members();
  return table;
}

using MemberFailureTest = testkit::MemberFailureTest<Ctx>;

// One parameter is one member paired with one kind of failure. The shared fixture does the work,
// so a new member needs just a row in members() to get its failure cases.
TEST_P(MemberFailureTest, Fails) {
  expectFailure();
}

INSTANTIATE_TEST_SUITE_P(Curves, MemberFailureTest, ::testing::ValuesIn(testkit::failureCases(memberTable())),
                         testkit::CaseName());

// The counterpart of the failure suite. A row with unsuitable arguments could throw by itself and
// be mistaken for a reported fault, so the same calls must also succeed when nothing is armed.
TEST(MemberTableTest, EveryMemberSucceedsUnarmed) {
  testkit::expectEachSucceedsUnarmed(memberTable());
}

// The order of the two fields matters: guard is constructed before c and destroyed after it, so
// the whole life of the context falls within the guard's. gtest makes a new fixture for each test,
// so changes to c do not carry over.
struct CurveMembersTest : ::testing::Test {
  FaultInjector::Guard guard;
  Ctx c;
};

TEST_F(CurveMembersTest, BoundaryLinesCrossThroughTheCustomCreatorWithNullEntries) {
  Ref<CurveElementProxy> one = CE::CreateAreaBasedLoadBoundaryLine(c.document, c.curve, c.levelId);
  // The declared return type is the base class; the derived one is chosen from the geometry, here
  // a line.
  EXPECT_TRUE(one.is<ModelLineProxy>());
  // This bare GCurve is of no usable kind and goes between two good curves, the line added by Ctx
  // and the arc below.
  c.curves->Add(clr::gcnew<CurveProxy>(new GCurve(), true));
  c.curves->Add(clr::gcnew<ArcProxy>(new GArc(XYZ(0, 0, 0), 1.0, 0.0, 1.0), true));
  Ref<clr::IList<CurveElementProxy>> many =
      CE::CreateAreaBasedLoadBoundaryLines(c.document, c.curves, c.levelId);
  // The rejected curve keeps its place as a null entry, so positions still match the input: 0 is
  // the line, 1 is null, 2 is the arc. Callers must check an entry before using it.
  ASSERT_EQ(many->get_Count(), 3);
  EXPECT_TRUE(many->get_Item(0).is<ModelLineProxy>());
  EXPECT_FALSE(many->get_Item(1));
  EXPECT_TRUE(many->get_Item(2).is<ModelArcProxy>());
  // Proxy class and element type are independent: the element crosses as a model arc by its
  // geometry and still reports that it is a load boundary.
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
  // A tangent join starts out unlocked. Joining and locking are separate states.
  EXPECT_FALSE(CE::GetTangentLock(c.line, 1, c.arcId));
  CE::SetTangentLock(c.line, 1, c.arcId, true);
  EXPECT_TRUE(CE::GetTangentLock(c.line, 1, c.arcId));
  // Nothing is joined at end 0, so there is nothing to lock, and the call throws instead of being
  // ignored. ExceptionProxy is a base class here, so the check does not fix which derived
  // exception arrives.
  EXPECT_THROW(CE::SetTangentLock(c.line, 0, c.arcId, true), ExceptionProxy);
}

TEST_F(CurveMembersTest, BoundaryDataIsOwnedAndOutlivesTheCurveProxy) {
  // A curve that is no load boundary gives null and not an exception.
  EXPECT_FALSE(CE::GetAreaBasedLoadBoundaryLineData(c.line));
  // The context already holds an accessor in c.data, so the count is taken relative to this value.
  const int32_t live = AreaBasedLoadBoundaryLineDataAccessor::liveCount();
  Ref<AD> data = CE::GetAreaBasedLoadBoundaryLineData(c.boundary);
  EXPECT_EQ(AreaBasedLoadBoundaryLineDataAccessor::liveCount(), live + 1);
  // Disposing the proxy and dropping its handle must leave the data usable: the accessor depends
  // on the element in the document, not on the proxy it was obtained from.
  c.boundary->Dispose();
  c.boundary = {};
  // The top is moved before the checks below, because elevation 6.0 and the count of two levels
  // belong to a range that ends at level1.
  AD::set_TopLevelId(data, c.levelId);
  EXPECT_EQ(ElementIdProxy::get_Value(AD::get_TopLevelId(data)), c.level1->getId().asInt64());
  EXPECT_TRUE(AD::IsElevationWithinRange(data, 6.0));
  EXPECT_EQ(AD::GetLevelIdsInRange(data)->get_Count(), 2);
  EXPECT_TRUE(AD::get_IsValidObject(data));
  data->Dispose();
  // Dispose frees the accessor at once, with no wait for a finalizer.
  EXPECT_EQ(AreaBasedLoadBoundaryLineDataAccessor::liveCount(), live);
  // After Dispose this is still a legal question and answers false, whereas the other members
  // throw, as the next line shows for one of them.
  EXPECT_FALSE(AD::get_IsValidObject(data));
  auto e = expectThrow<InvalidObjectExceptionProxy>([&] { (void)AD::get_TopLevelId(data); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);
}

TEST_F(CurveMembersTest, AFilterWhoseConstructionFailsFreesItsAllocationAndMakesNoProxy) {
  const int32_t allocated = CurveElementFilter::allocationCount();
  // Armed after the context has been built; armed earlier, the fault would hit the filter that the
  // Ctx constructor makes.
  FaultInjector::armNativeCrash("CurveElementFilter::CurveElementFilter", "refused");
  auto e = expectThrow<InternalExceptionProxy>(
      [] { (void)clr::gcnew<CurveElementFilterProxy>(CurveElementTypeProxy::Cloud); });
  ASSERT_TRUE(e.get_FunctionId());
  // The failure is reported under a helper in an unnamed namespace, not under the proxy's own
  // constructor, which is why the expected name has this form.
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()),
            "`anonymous-namespace'::CurveElementFilter_constructor");
  // Allocation is counted apart from construction. When the constructor throws, the memory
  // obtained for the object must be given back, so the count returns to where it was.
  EXPECT_EQ(CurveElementFilter::allocationCount(), allocated);
  // The filter made before the fault was armed is unaffected and can still be read.
  EXPECT_EQ(CurveElementFilterProxy::get_CurveElementType(c.filter), CurveElementTypeProxy::Cloud);
}

TEST_F(CurveMembersTest, AreaReinforcementCurveReadsItsCurveAndData) {
  auto* native = c.doc->create<CurveElem>(CurveElementType::ModelCurve,
                                          std::make_unique<GArc>(XYZ(0, 0, 0), 2.0, 0.0, 1.0),
                                          std::make_unique<AreaReinforcementCurveData>());
  // The creator returns a handle to Object. The area-reinforcement data on the element is what
  // makes it choose this class, though the geometry is an ordinary arc.
  Ref<clr::Object> crossed = CurveElem_CurveElement_CustomCreator(native, false);
  Ref<AreaReinforcementCurveProxy> proxy = crossed.as<AreaReinforcementCurveProxy>();
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(AreaReinforcementCurveProxy::get_Curve(proxy).is<ArcProxy>());
  // Kind 77 has no curve class of its own. The proxy asks the element again on each get_Curve, so
  // the replaced geometry shows at once and the result is no longer an arc.
  native->setGeomCurve(std::make_unique<GCurve>(77));
  EXPECT_FALSE(AreaReinforcementCurveProxy::get_Curve(proxy).is<ArcProxy>());
}

TEST_F(CurveMembersTest, ALocationMadeByItsConstructorIsOwnedAndValuesCrossUnchecked) {
  using PL = PointLocationOnCurveProxy;
  const int32_t live = PointLocationOnCurve::liveCount();
  Ref<PL> location = clr::gcnew<PL>(PointOnCurveMeasurementTypeProxy::NormalizedCurveParameter, 0.25,
                                    PointOnCurveMeasureFromProxy::Beginning);
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live + 1);
  // The number is cast to the enum and passed on as it is; reading 42 back natively shows that
  // neither a conversion nor a range check lies in between.
  PL::set_MeasurementType(location, static_cast<PointOnCurveMeasurementTypeProxy>(42));
  EXPECT_EQ(location->getNativeObjectAsPointLocationOnCurve()->getMeasurementType(), 42);
  // Changing the measurement type leaves the value alone. 0.25 is exact in binary, so comparing
  // for equality is sound.
  EXPECT_EQ(PL::get_MeasurementValue(location), 0.25);
  location->Dispose();
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live);
  EXPECT_FALSE(PL::get_IsValidObject(location));
  auto e = expectThrow<InvalidObjectExceptionProxy>([&] { (void)PL::get_MeasureFrom(location); });
  EXPECT_EQ(utf8(e.get_Message()), kManagedObjectFailure);

  // Armed only now, since the location above had to be constructed without a fault.
  FaultInjector::armNativeCrash("PointLocationOnCurve::PointLocationOnCurve", "refused");
  auto failed = expectThrow<InternalExceptionProxy>([] {
    (void)clr::gcnew<PL>(PointOnCurveMeasurementTypeProxy::Angle, 1.0, PointOnCurveMeasureFromProxy::End);
  });
  ASSERT_TRUE(failed.get_FunctionId());
  EXPECT_EQ(utf8(failed.get_FunctionId()->get_Function()),
            "`anonymous-namespace'::PointLocationOnCurve_constructor");
  // The base count dates from before the first location, which has been disposed by now, so
  // equality here means that the failed construction left no object behind.
  EXPECT_EQ(PointLocationOnCurve::liveCount(), live);
}

TEST_F(CurveMembersTest, ARectangleThatFailsStillReplacesBothLists) {
  using CU = CurveByPointsUtilsProxy;
  // The old list stays held by this second handle, so its address cannot be reused and the pointer
  // comparison below is conclusive.
  const Ref<clr::IList<ElementIdProxy>> oldCurves = clr::gcnew<clr::List<ElementIdProxy>>();
  c.createdCurves = oldCurves;
  // One handle starts with a list and the other with null, so that both starting states are seen
  // to be replaced.
  c.createdCorners = {};
  // Curves asked to follow a surface are made, but report that they found none.
  auto e = expectThrow<InvalidOperationExceptionProxy>([&] {
    // The last flag asks the curves to follow a surface, and these points lie on none. The
    // exception comes after the elements were made, so the two lists must still be written back to
    // the caller.
    CU::CreateRectangle(c.document, c.start, c.interior, CurveProjectionTypeProxy::FromTopDown, false, true,
                        c.createdCurves, c.createdCorners);
  });
  EXPECT_EQ(utf8(e.get_Message()), "Unable to create rectangle.");
  ASSERT_TRUE(c.createdCurves);
  ASSERT_TRUE(c.createdCorners);
  EXPECT_NE(c.createdCurves.get(), oldCurves.get());
  // Four sides, but just two new corners: the start and end points passed in already serve as the
  // other two.
  EXPECT_EQ(c.createdCurves->get_Count(), 4);
  EXPECT_EQ(c.createdCorners->get_Count(), 2);
  // The ids have to lead to elements that are in the document: the failure does not undo what was
  // created, and a caller that wants it gone has to delete it.
  for (const Ref<ElementIdProxy>& id : c.createdCurves)
    EXPECT_TRUE(dynamic_cast<CurveElem*>(c.doc->getElement(ElementId(ElementIdProxy::get_Value(id)))));
  for (const Ref<ElementIdProxy>& id : c.createdCorners)
    EXPECT_TRUE(dynamic_cast<ReferencePoint*>(c.doc->getElement(ElementId(ElementIdProxy::get_Value(id)))));

  // Without width nothing is made and both lists come back empty.
  auto flat = expectThrow<InvalidOperationExceptionProxy>([&] {
    // Start and end both have y = 0, so the rectangle has no second dimension. The handles still
    // hold the 4 curves and 2 corners of the previous call, so counts of 0 show that they were
    // replaced and not just left alone.
    CU::CreateRectangle(c.document, c.start, c.end, CurveProjectionTypeProxy::FromTopDown, false, false,
                        c.createdCurves, c.createdCorners);
  });
  EXPECT_EQ(c.createdCurves->get_Count(), 0);
  EXPECT_EQ(c.createdCorners->get_Count(), 0);
}

TEST_F(CurveMembersTest, HostFacesAndFaceRegionsAreOwnedByTheirReferences) {
  using CU = CurveByPointsUtilsProxy;
  const int32_t picks = Pick::liveCount();
  // A curve that was given no host face returns null.
  EXPECT_FALSE(CU::GetHostFace(c.boundary));
  Ref<ReferenceProxy> host = CU::GetHostFace(c.line);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->getPick()->getIndex(), 3);
  // The reference owns a Pick of its own, one more than before, and Dispose gives it back.
  EXPECT_EQ(Pick::liveCount(), picks + 1);
  host->Dispose();
  EXPECT_EQ(Pick::liveCount(), picks);

  EXPECT_TRUE(CU::ValidateCurveElementIdArrayForFaceRegions(c.document, c.curveIds));
  CU::AddCurvesToFaceRegion(c.document, c.curveIds);
  // A second curve on the same face, added in a separate call, makes a second region; the two
  // curves of the first call share one.
  auto* other = c.doc->create<CurveElem>(CurveElementType::CurveByPoints,
                                         std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(0, 1, 0)));
  other->setSketchOnSurfaceValue(true);
  other->setHostFace(Pick(ElementId(500), 3, 2));
  const Ref<clr::List<ElementIdProxy>> second = clr::gcnew<clr::List<ElementIdProxy>>();
  second->Add(clr::gcnew<ElementIdProxy>(other->getId()));
  CU::AddCurvesToFaceRegion(c.document, second);

  // Taken after both regions exist, so what is counted from here on is just what the queries
  // return.
  const int32_t beforeRegions = Pick::liveCount();
  Ref<clr::IList<ReferenceProxy>> regions = CU::GetFaceRegions(c.document, c.hostFace);
  // Asking the native function directly gives an independent number to compare with. The array
  // owns its picks and lives until the end of the test.
  const OwnerArr<Pick> native =
      CurveByPointsUtils::getFaceRegions(ControlledConstDocAccess(*c.doc), *c.hostFace->getPick());
  ASSERT_EQ(regions->get_Count(), native.size());
  EXPECT_EQ(regions->get_Count(), 2);
  // With two regions this is 4 more: two picks owned by the proxies and two by the native array.
  // Disposing the proxies releases the first two, and the array's two remain.
  EXPECT_EQ(Pick::liveCount(), beforeRegions + 2 * native.size());
  for (const Ref<ReferenceProxy>& region : regions) region->Dispose();
  EXPECT_EQ(Pick::liveCount(), beforeRegions + native.size());

  // Curves on different faces make no region.
  other->setHostFace(Pick(ElementId(500), 4, 2));
  // The list now mixes faces: the other curve has just moved to 4, while the arc is still on 3.
  // Validation answers false for it, and the attempt to add it throws.
  second->Add(c.arcId);
  EXPECT_FALSE(CU::ValidateCurveElementIdArrayForFaceRegions(c.document, second));
  auto e =
      expectThrow<InvalidOperationExceptionProxy>([&] { CU::AddCurvesToFaceRegion(c.document, second); });
  EXPECT_EQ(utf8(e.get_Message()), "Failed to add curves to FaceRegion.");
}

TEST_F(CurveMembersTest, ProjectionTypesCrossRawAndArcsComeBackAsTheirClass) {
  using CU = CurveByPointsUtilsProxy;
  // The value 42 has to arrive natively unchanged, since the setter does not check it against the
  // enum.
  CU::SetProjectionType(c.line, static_cast<CurveProjectionTypeProxy>(42));
  EXPECT_EQ(c.lineNative->projectionType(), 42);
  CU::SetProjectionType(c.line, CurveProjectionTypeProxy::FollowSurfaceUV);
  EXPECT_EQ(CU::GetProjectionType(c.line), CurveProjectionTypeProxy::FollowSurfaceUV);
  CU::SetSketchOnSurface(c.line, false);
  EXPECT_FALSE(CU::GetSketchOnSurface(c.line));

  EXPECT_TRUE(CU::CreateArcThroughPoints(c.document, c.start, c.end, c.interior).is<ModelArcProxy>());
  // (1, 0, 0) lies on the straight segment from (4, 0, 0) to (-4, 0, 0). No circle passes through
  // three points on one line, so the result is null, not an exception.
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
  // Taken while the element still has its arc. This handle must not depend on the element's
  // geometry, which is exchanged two lines further down.
  const Ref<ArcProxy> before = AreaReinforcementCurveProxy::get_Curve(proxy).as<ArcProxy>();
  ASSERT_TRUE(before);
  native->setGeomCurve(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(1, 0, 0)));
  // A second request returns the new line, while the earlier handle goes on standing for the arc.
  // It has to be made before the deletion, after which the element can no longer be asked.
  const Ref<LineProxy> after = AreaReinforcementCurveProxy::get_Curve(proxy).as<LineProxy>();
  ASSERT_TRUE(after);
  ASSERT_TRUE(c.doc->deleteElement(native->getId()));
  // Radius 2.0 and end (1, 0, 0) are the values the two geometries were created with. Reading them
  // after the deletion shows that the proxies do not point into the element.
  EXPECT_EQ(before->getNativeObjectAsConstGArc()->getRadius(), 2.0);
  EXPECT_EQ(after->getNativeObjectAsConstGLine()->getEnd(), XYZ(1, 0, 0));
}

// ---- Boundary data whose document was closed -----------------------------------------------

// Every member of an owning data proxy whose document was closed fails as it does once its line
// was deleted from an open document; the proxy still owns its accessor.
TEST_F(CurveMembersTest, BoundaryDataOfAClosedDocumentFailsAsOverADeletedLine) {
  // Local copies of the handles, which the calls below capture by reference, so they must outlive
  // the loop that runs them.
  const Ref<AD> data = c.data;
  const Ref<ElementIdProxy> levelId = c.levelId;
  // The calls are stored and not made here, so that they run after the document has been closed.
  // They cover the seven data members that the member table lists; one added there belongs here
  // too.
  const std::vector<std::pair<std::string, std::function<void()>>> members = {
      {"BottomLevelId::get", [&] { (void)AD::get_BottomLevelId(data); }},
      {"BottomLevelId::set", [&] { AD::set_BottomLevelId(data, levelId); }},
      {"TopLevelId::get", [&] { (void)AD::get_TopLevelId(data); }},
      {"TopLevelId::set", [&] { AD::set_TopLevelId(data, levelId); }},
      {"IsLevelWithinRange", [&] { (void)AD::IsLevelWithinRange(data, levelId); }},
      {"IsElevationWithinRange", [&] { (void)AD::IsElevationWithinRange(data, 6.0); }},
      {"GetLevelIdsInRange", [&] { (void)AD::GetLevelIdsInRange(data); }},
  };
  // From here on c.doc and the element pointers in c must not be used; what remains usable are the
  // proxies, and they have to notice the closing themselves.
  ASSERT_TRUE(c.app->closeDocument(c.doc));
  for (const auto& [member, call] : members) {
    SCOPED_TRACE(member);
    // The kind of exception matters: the accessor still exists but cannot find its line.
    // InvalidObjectExceptionProxy is what a disposed proxy reports, and it would be wrong here.
    EXPECT_THROW(call(), ObjectNotFoundExceptionProxy);
  }
  // Validity speaks of the accessor the proxy owns, not of the line behind it, so it stays true
  // although the members above throw. It cannot be used to predict whether a call will succeed.
  EXPECT_TRUE(AD::get_IsValidObject(data));
}

}  // namespace
