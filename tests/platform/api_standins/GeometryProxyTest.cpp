// Geometry proxies: dynamicConstruct picks the proxy of the most specific class; the geometry
// equality is identity.

#include <geomkitapi/ArcProxy.h>
#include <geomkitapi/CoVisitorUtil.h>
#include <geomkitapi/EdgeProxy.h>
#include <geomkitapi/LineProxy.h>
#include <geomkitapi/SolidProxy.h>

#include <clr/GC.h>

#include <gtest/gtest.h>

#include "support/TestKit.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;

// One row of the table. The factory builds a fresh node for the test that runs the row, and
// proxyClass is the exact dynamic type expected. Holding type_info by reference is fine because
// typeid results live until the program ends.
struct ConstructCase {
  const char* name;
  std::function<std::unique_ptr<GNode>()> make;
  const std::type_info& proxyClass;
};

class DynamicConstruct : public testing::TestWithParam<ConstructCase> {};

TEST_P(DynamicConstruct, GivesTheMostSpecificProxyBorrowingTheObject) {
  // The count is taken relative to this value, so nodes alive elsewhere in the process don't
  // disturb the result.
  const int32_t before = GNode::liveCount();
  {
    std::unique_ptr<GNode> node = GetParam().make();
    Ref<GeometryObjectProxy> proxy = CoVisitorUtil::dynamicConstruct(node.get());
    ASSERT_TRUE(proxy);
    // Exact type comparison: a LineProxy would fail a row that expects CurveProxy, even if it
    // derives from it.
    EXPECT_EQ(testkit::typeOf(*proxy), GetParam().proxyClass);
    EXPECT_EQ(proxy->getNativeObjectAsConstGNode(), node.get());
    proxy->Dispose();
    proxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
    // The proxy is disposed, dropped and finalized by now, yet the node still counts: before + 1.
    // Had the proxy deleted it, the count would be back at before, and the unique_ptr would delete
    // it again at the end of the block.
    EXPECT_EQ(GNode::liveCount(), before + 1);
  }
  EXPECT_EQ(GNode::liveCount(), before);
}

// Ellipse and spline rows expect CurveProxy, the general curve proxy. Row names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DynamicConstruct,
    testing::Values(
        ConstructCase{"Line", [] { return std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(1, 0, 0)); },
                      typeid(LineProxy)},
        ConstructCase{"Arc", [] { return std::make_unique<GArc>(XYZ(), 1.0, 0.0, 1.0); }, typeid(ArcProxy)},
        ConstructCase{"Ellipse", [] { return std::make_unique<GEllipse>(); }, typeid(CurveProxy)},
        ConstructCase{"Spline", [] { return std::make_unique<GNurbSpline>(); }, typeid(CurveProxy)},
        // A curve of the base class that calls itself a line is still not a GLine.
        ConstructCase{"CurveOfLineKind", [] { return std::make_unique<GCurve>(GCurveKind::Line); },
                      typeid(CurveProxy)},
        ConstructCase{"Solid", [] { return std::make_unique<GBRep>(2.0); }, typeid(SolidProxy)},
        ConstructCase{"Edge", [] { return std::make_unique<GEdge>(); }, typeid(EdgeProxy)},
        ConstructCase{"Node", [] { return std::make_unique<GNode>(); }, typeid(GeometryObjectProxy)}),
    [](const testing::TestParamInfo<ConstructCase>& info) { return info.param.name; });

TEST(DynamicConstruct, NullGivesNull) {
  EXPECT_FALSE(CoVisitorUtil::dynamicConstruct(nullptr));
}

// Both proxies wrap the same line and still compare unequal, so equality looks at the proxy and
// not at the native object. Two empty references are equal.
TEST(GeometryObjectProxy, EqualityIsIdentity) {
  GLine line;
  const Ref<GeometryObjectProxy> a = clr::gcnew<LineProxy>(&line, false);
  const Ref<GeometryObjectProxy> b = clr::gcnew<LineProxy>(&line, false);
  const Ref<GeometryObjectProxy> none;
  EXPECT_TRUE(a == a);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == none);
  EXPECT_TRUE(none == Ref<GeometryObjectProxy>());
  EXPECT_TRUE(GeometryObjectProxy::op_Equality(none, nullptr));
  EXPECT_FALSE(GeometryObjectProxy::op_Equality(a, nullptr));
}

// The arc lives on the stack, hence the false flag: the proxy must not delete it. Each accessor
// views the one address as a different class of the hierarchy.
TEST(CurveProxy, AccessorsOfEachLevelReachTheSameObject) {
  GArc arc(XYZ(), 2.0, 0.0, 1.0);
  const auto proxy = clr::gcnew<ArcProxy>(&arc, false);
  EXPECT_EQ(proxy->getNativeObjectAsGArc(), &arc);
  EXPECT_EQ(proxy->getNativeObjectAsConstGCurve(), &arc);
  EXPECT_EQ(proxy->getNativeObjectAsGNode(), &arc);
}

}  // namespace
