/*
 * Checks the geometry types by themselves, with no document: curves, planes, curve loops, picks
 * and outlines. A table runs one curve of each listed kind through copy() and compares class, ends
 * and live counts. The remaining tests work out arc points, plane frames and loop joints by hand
 * and check the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>

namespace {

struct CopyRow {
  const char* name;
  std::function<std::unique_ptr<GCurve>()> make;
  // The exact class expected of the copy. It catches a copy() that falls back to a base class.
  const ARuntimeClass* cls;
};

class CurveCopyTest : public ::testing::TestWithParam<CopyRow> {};

TEST_P(CurveCopyTest, CopyKeepsTheClassAndTheEnds) {
  const int32_t before = GNode::liveCount();
  {
    std::unique_ptr<GCurve> curve = GetParam().make();
    Owner<GCurve> copy = curve->copy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), curve.get());
    EXPECT_EQ(copy->getRuntimeClass(), GetParam().cls);
    EXPECT_EQ(copy->getCurveKind(), curve->getCurveKind());
    XYZ a, b;
    const bool hasEnd = curve->tryGetEndPoint(1, a);
    EXPECT_EQ(copy->tryGetEndPoint(1, b), hasEnd);
    // Some kinds have no end to report, and a and b then hold nothing worth comparing. That the
    // copy agrees about this is checked just before.
    if (hasEnd) {
      EXPECT_EQ(a, b);
    }
    // The original and its copy, both freed at the end of the scope.
    EXPECT_EQ(GNode::liveCount(), before + 2);
  }
  EXPECT_EQ(GNode::liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CurveCopyTest,
    ::testing::Values(
        CopyRow{"Line", [] { return std::make_unique<GLine>(XYZ(1, 2, 3), XYZ(4, 5, 6)); },
                GLine::s_GetARunTimeClass()},
        CopyRow{"Arc", [] { return std::make_unique<GArc>(XYZ(), 2.0, 0.0, 1.0); },
                GArc::s_GetARunTimeClass()},
        CopyRow{"Ellipse", [] { return std::make_unique<GEllipse>(XYZ(), 2.0, 1.0, 0.0, 1.0); },
                GEllipse::s_GetARunTimeClass()},
        CopyRow{"Hermite",
                [] {
                  return std::make_unique<GHermiteSpline>(std::vector<XYZ>{XYZ(), XYZ(1, 1, 0)});
                },
                GHermiteSpline::s_GetARunTimeClass()},
        CopyRow{"Nurbs", [] { return std::make_unique<GNurbSpline>(3, std::vector<XYZ>{XYZ(0, 0, 1)}); },
                GNurbSpline::s_GetARunTimeClass()},
        CopyRow{"Unknown", [] { return std::make_unique<GCurve>(77); }, GCurve::s_GetARunTimeClass()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeometryAdditionsTest, ArcPointsLengthsAndEnds) {
  // With centre (1,1,2) and radius 2 the arc runs from (3,1,2) to (1,3,2) and is 2 * pi/2 = pi
  // long. The end is compared with a tolerance because the computed cosine of pi/2 is not exactly
  // zero.
  GArc arc(XYZ(1, 1, 2), 2.0, 0.0, M_PI / 2);
  EXPECT_EQ(arc.getStartPoint(), XYZ(3, 1, 2));
  EXPECT_NEAR(arc.getEndPoint().x, 1.0, 1e-12);
  EXPECT_NEAR(arc.getEndPoint().y, 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(arc.getLength(), M_PI);
  EXPECT_DOUBLE_EQ(GLine(XYZ(), XYZ(3, 4, 0)).getLength(), 5.0);
  XYZ p;
  // Only 0 and 1 name an end. A spline without points and a plain GCurve have no ends, so even
  // index 0 fails.
  EXPECT_FALSE(arc.tryGetEndPoint(2, p));
  EXPECT_FALSE(GHermiteSpline().tryGetEndPoint(0, p));
  EXPECT_FALSE(GCurve().tryGetEndPoint(0, p));
  Owner<GArc> copy = arc.copy();
  EXPECT_EQ(copy->getRadius(), 2.0);
}

TEST(GeometryAdditionsTest, PlaneFrameAndValidity) {
  Plane plane(XYZ(1, 2, 3), XYZ(0, 0, 1), XYZ(1, 0, 0));
  // The third axis is the normal crossed with the x vector: (0,0,1) x (1,0,0) = (0,1,0).
  EXPECT_EQ(plane.getYVec(), XYZ(0, 1, 0));
  EXPECT_TRUE(plane.isValid());
  // A plane is refused for a normal that is not of unit length, an x vector parallel to the
  // normal, or a NaN coordinate.
  EXPECT_FALSE(Plane(XYZ(), XYZ(0, 0, 3)).isValid());
  EXPECT_FALSE(Plane(XYZ(), XYZ(0, 0, 1), XYZ(0, 0, 1)).isValid());
  EXPECT_FALSE(Plane(XYZ(NAN, 0, 0), XYZ(0, 0, 1)).isValid());
  Owner<Plane> copy = plane.copy();
  EXPECT_NE(copy.get(), &plane);
  EXPECT_EQ(copy->getOrigin(), XYZ(1, 2, 3));
}

TEST(GeometryAdditionsTest, LoopsAreContiguousAndClosedOrNot) {
  CurveLoop loop;
  // An empty loop has no joint that could fail, so it counts as contiguous, but not as closed.
  EXPECT_TRUE(loop.isContiguous());
  EXPECT_FALSE(loop.isClosed());
  loop.append(std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(1, 0, 0)));
  loop.append(std::make_unique<GArc>(XYZ(1, 1, 0), 1.0, -M_PI / 2, M_PI / 2));  // (1,0) round to (1,2)
  EXPECT_TRUE(loop.isContiguous(1e-9));
  EXPECT_FALSE(loop.isClosed(1e-9));
  loop.append(std::make_unique<GLine>(XYZ(1, 2, 0), XYZ(0, 0, 0)));
  EXPECT_TRUE(loop.isClosed(1e-9));
  // The gap from (0,0) to (5,5) breaks the chain, and its last end, (6,5), no longer meets the
  // start.
  loop.append(std::make_unique<GLine>(XYZ(5, 5, 0), XYZ(6, 5, 0)));
  EXPECT_FALSE(loop.isContiguous());
  EXPECT_FALSE(loop.isClosed());
}

TEST(GeometryAdditionsTest, PickAndOutlineCopies) {
  const int32_t before = Pick::liveCount();
  Pick pick(ElementId(5), 2, 1);
  {
    Owner<Pick> copy = pick.copy();
    EXPECT_EQ(copy->getElementId(), ElementId(5));
    EXPECT_EQ(copy->getKind(), 1);
    EXPECT_EQ(Pick::liveCount(), before + 2);
  }
  EXPECT_EQ(Pick::liveCount(), before + 1);
  Outline outline(UV(1, 2), UV(3, 4));
  Owner<Outline> copy = outline.copy();
  EXPECT_EQ(copy->getMin(), UV(1, 2));
  EXPECT_EQ(copy->getMax(), UV(3, 4));
}

}  // namespace
