// A proxy whose link has come to read an element of another class never reaches a native member
// of its own class through null: a member in a call frame fails with the internal error and its
// own identity; a member without a frame lets the class mismatch pass to its caller. Nothing
// native runs in either case.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <basekit/Referenceable.h>
#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/OutlineProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/String.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <geomkitapi/ReferenceProxy.h>
#include <geomkit/Geometry.h>
#include <zarpodb/FaultInjection.h>

#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"
#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APIRoomCalculationPointProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISketchProxy.h"
#include "runtime/NativeInlines.h"
#include "support/DatumFixture.h"
#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using testkit::expectThrow;
using testkit::kInternalFailure;
using testkit::utf8;

// Re-targets every link to an object, as the base library lets an object's holder do.
struct Retargeter : ReferenceableClass {
  static void retarget(ReferenceableClass* from, ReferenceableClass* to) {
    auto holder = &Retargeter::proxyHolder;  // names the protected accessor; any object may use it
    (from->*holder)().invalidate(to);
  }
};

struct World : DatumFixture {
  World() {
    chain = doc->create<GridChain>();
    curve = doc->create<CurveElem>(CurveElementType::ModelCurve,
                                   std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    connector = doc->create<ConnectorElem>(ConnectorElemDomain(ConnectorDomainType::Hvac, 0), Trf());
    location = doc->create<SpatialElementCalculationLocation>(XYZ(7, 7, 0));
    point = doc->create<SpatialElementCalculationPoint>(XYZ(1, 2, 3));
    pair = doc->create<SpatialElementFromToCalculationPoints>(XYZ(0, 0, 0), XYZ(0, 4, 0));
    splitter = doc->create<FaceSplitter>();
  }
  GridChain* chain;
  CurveElem* curve;
  ConnectorElem* connector;
  SpatialElementCalculationLocation* location;
  SpatialElementCalculationPoint* point;
  SpatialElementFromToCalculationPoints* pair;
  FaceSplitter* splitter;
};

struct Case {
  std::string name;      // the test's name
  std::string function;  // the identity a framed member fails with; empty for a member without a frame
  std::string unit;      // where that member is written
  std::string expected;  // the native class the mismatch names
  // Makes the proxy over its element, points the link at an element of another class, calls the
  // member and points the link back.
  std::function<void(World&)> call;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// P's proxy over world.*object, read through a link retargeted to world.*other during member(proxy)
// (members of the world or of its fixture).
template <class P, class N, class A, class O, class B, class Member>
std::function<void(World&)> over(N* A::*object, O* B::*other, Member member) {
  return [=](World& w) {
    N* const native = w.*object;
    const clr::Ref<P> proxy = clr::gcnew<P>(native);
    Retargeter::retarget(native, w.*other);
    struct Back {
      N* native;
      ~Back() { Retargeter::retarget(native, native); }
    } back{native};
    (void)member(proxy);
  };
}

Case framed(std::string cls, std::string member, std::string unit, std::string expected,
            std::function<void(World&)> call) {
  std::string name = cls + "_" + member;
  for (char& ch : name)
    if (ch == ':') ch = '_';
  return {std::move(name), "Quandrel::Zarpo::Proxy::DB::" + cls + "::" + member, std::move(unit),
          std::move(expected), std::move(call)};
}

std::vector<Case> cases() {
  using W = World;
  const std::string levelH = "gensrc/elements/APILevelProxy.h",
                    levelCpp = "gensrc/elements/APILevelProxy.cpp";
  return {
      // A level read as a grid: a sibling under DatumPlane, so the class walk must refuse it too.
      framed(
          "LevelProxy", "Elevation::get", levelH, "Level",
          over<LevelProxy>(&W::level0, &W::lineGrid, [](auto& p) { return LevelProxy::get_Elevation(p); })),
      framed("LevelProxy", "Elevation::set", levelCpp, "Level",
             over<LevelProxy>(&W::level0, &W::lineGrid,
                              [](auto& p) {
                                LevelProxy::set_Elevation(p, 3.0);
                                return 0;
                              })),
      framed("LevelProxy", "ProjectElevation::get", levelH, "Level",
             over<LevelProxy>(&W::level0, &W::lineGrid,
                              [](auto& p) { return LevelProxy::get_ProjectElevation(p); })),
      framed("LevelProxy", "GetPlaneReference", levelCpp, "Level",
             over<LevelProxy>(&W::level0, &W::lineGrid,
                              [](auto& p) { return LevelProxy::GetPlaneReference(p); })),
      framed("LevelProxy", "FindAssociatedPlanViewId", levelCpp, "Level",
             over<LevelProxy>(&W::level0, &W::lineGrid,
                              [](auto& p) { return LevelProxy::FindAssociatedPlanViewId(p); })),
      framed("GridProxy", "IsCurved::get", "gensrc/elements/APIGridProxy.h", "Grid",
             over<GridProxy>(&W::lineGrid, &W::level0, [](auto& p) { return GridProxy::get_IsCurved(p); })),
      framed("GridProxy", "GetExtents", "gensrc/elements/APIGridProxy.cpp", "Grid",
             over<GridProxy>(&W::lineGrid, &W::level0, [](auto& p) { return GridProxy::GetExtents(p); })),
      framed("ReferencePlaneProxy", "BubbleEnd::get", "gensrc/elements/APIReferencePlaneProxy.cpp",
             "RefPlane",
             over<ReferencePlaneProxy>(&W::refPlane, &W::level0,
                                       [](auto& p) { return ReferencePlaneProxy::get_BubbleEnd(p); })),
      framed("MultiSegmentGridProxy", "Text::get", "gensrc/elements/APIGridChainProxy.cpp", "GridChain",
             over<MultiSegmentGridProxy>(&W::chain, &W::lineGrid,
                                         [](auto& p) { return MultiSegmentGridProxy::get_Text(p); })),
      framed("SketchPlaneProxy", "IsSuitableForModelElements::get", "gensrc/elements/APISketchPlaneProxy.h",
             "SketchPlane",
             over<SketchPlaneProxy>(
                 &W::floorPlane, &W::schedule,
                 [](auto& p) { return SketchPlaneProxy::get_IsSuitableForModelElements(p); })),
      framed("SketchProxy", "SketchPlane::get", "gensrc/elements/APISketchProxy.cpp", "Sketch",
             over<SketchProxy>(&W::sketch, &W::floorPlane,
                               [](auto& p) { return SketchProxy::get_SketchPlane(p); })),
      framed("CurveElementProxy", "CurveElementType::get", "gensrc/elements/APICurveElemProxy.h", "CurveElem",
             over<CurveElementProxy>(&W::curve, &W::lineGrid,
                                     [](auto& p) { return CurveElementProxy::get_CurveElementType(p); })),
      framed("CurveElementProxy", "GetLineStyleIds", "gensrc/elements/APICurveElemProxy.cpp", "CurveElem",
             over<CurveElementProxy>(&W::curve, &W::lineGrid,
                                     [](auto& p) { return CurveElementProxy::GetLineStyleIds(p); })),
      framed("ConnectorElementProxy", "IsPrimary::get", "gensrc/elements/APIConnectorElemProxy.h",
             "ConnectorElem",
             over<ConnectorElementProxy>(&W::connector, &W::curve,
                                         [](auto& p) { return ConnectorElementProxy::get_IsPrimary(p); })),
      framed("SpatialElementCalculationLocationProxy", "MarkerPosition::get",
             "gensrc/elements/APIRoomCalculationPointProxy.cpp", "SpatialElementCalculationLocation",
             over<SpatialElementCalculationLocationProxy>(
                 &W::location, &W::curve,
                 [](auto& p) { return SpatialElementCalculationLocationProxy::get_MarkerPosition(p); })),
      // A point read as a pair of points: both are calculation locations.
      framed("SpatialElementCalculationPointProxy", "Position::get",
             "gensrc/elements/APIRoomCalculationPointProxy.cpp", "SpatialElementCalculationPoint",
             over<SpatialElementCalculationPointProxy>(
                 &W::point, &W::pair,
                 [](auto& p) { return SpatialElementCalculationPointProxy::get_Position(p); })),
      framed("SpatialElementFromToCalculationPointsProxy", "FromPosition::get",
             "gensrc/elements/APIRoomCalculationPointProxy.cpp", "SpatialElementFromToCalculationPoints",
             over<SpatialElementFromToCalculationPointsProxy>(
                 &W::pair, &W::point,
                 [](auto& p) { return SpatialElementFromToCalculationPointsProxy::get_FromPosition(p); })),
      framed("FaceSplitterProxy", "SplitElementId::get", "gensrc/elements/APIFaceSplitterProxy.cpp",
             "FaceSplitter",
             over<FaceSplitterProxy>(&W::splitter, &W::curve,
                                     [](auto& p) { return FaceSplitterProxy::get_SplitElementId(p); })),
      // Written by hand without a frame: the mismatch reaches the caller as it is.
      {"ConnectorElementProxy_Origin_get_Unframed", "", "", "ConnectorElem",
       over<ConnectorElementProxy>(&W::connector, &W::curve,
                                   [](auto& p) { return ConnectorElementProxy::get_Origin(p); })},
      {"ConnectorElementProxy_Domain_get_Unframed", "", "", "ConnectorElem",
       over<ConnectorElementProxy>(&W::connector, &W::curve,
                                   [](auto& p) { return ConnectorElementProxy::get_Domain(p); })},
  };
}

class WrongClassReceiverTest : public ::testing::TestWithParam<Case> {
 protected:
  FaultInjector::Guard m_guard;
  World m_world;
};

TEST_P(WrongClassReceiverTest, FailsWithoutReachingTheNativeMember) {
  const Case& c = GetParam();
  FaultInjector::CallRecorder recorder;
  if (c.function.empty()) {
    auto e = expectThrow<corebrix::NativeClassMismatch>([&] { c.call(m_world); });
    EXPECT_EQ(std::string(e.expected), c.expected);
  } else {
    auto e = expectThrow<InternalExceptionProxy>([&] { c.call(m_world); });
    EXPECT_EQ(utf8(e.get_Message()), kInternalFailure);
    ASSERT_TRUE(e.get_FunctionId());
    EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), c.function);
    const std::string file = utf8(e.get_FunctionId()->get_File());
    EXPECT_TRUE(file.ends_with(c.unit)) << file;
  }
  EXPECT_EQ(recorder.total(), 0) << "a native member ran";
}

INSTANTIATE_TEST_SUITE_P(Elements, WrongClassReceiverTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// With its link pointing back, the same proxy reads its own element again.
TEST(WrongClassReceiverTest, TheLinkPointedBackReadsTheElementAgain) {
  World w;
  const clr::Ref<LevelProxy> level = clr::gcnew<LevelProxy>(w.level0);
  Retargeter::retarget(w.level0, w.lineGrid);
  EXPECT_THROW(LevelProxy::get_Elevation(level), InternalExceptionProxy);
  Retargeter::retarget(w.level0, w.level0);
  EXPECT_EQ(LevelProxy::get_Elevation(level), w.level0->getRelativeElevation());
}

}  // namespace
