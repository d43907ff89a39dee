/*
 * Checks curves, loops, transforms, picks, ids and render settings on their own, without a
 * document. Constructed values are read back through the getters, and transforms are applied to
 * points with known results. Where lifetime matters, a test reads the class's live count first and
 * compares later counts with that baseline, so objects alive elsewhere do not disturb it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "AllNative.h"

namespace {

TEST(GeometryTest, EachCurveClassReportsItsKind) {
  EXPECT_EQ(GLine(XYZ(0, 0, 0), XYZ(1, 0, 0)).getCurveKind(), 1);
  EXPECT_EQ(GArc(XYZ(), 2.0, 0.0, 1.0).getCurveKind(), 2);
  EXPECT_EQ(GEllipse(XYZ(), 2.0, 1.0, 0.0, 1.0).getCurveKind(), 3);
  EXPECT_EQ(GHermiteSpline({XYZ(), XYZ(1, 1, 0)}).getCurveKind(), 4);
  EXPECT_EQ(GNurbSpline(3, {XYZ(), XYZ(1, 1, 0)}).getCurveKind(), 5);
  // The base class reports whatever number it is given, even one that none of the curve classes
  // above uses.
  EXPECT_EQ(GCurve(7).getCurveKind(), 7);
  EXPECT_EQ(GCurve().getCurveKind(), 0);
}

TEST(GeometryTest, CurveKeepsItsGeometry) {
  GLine line(XYZ(1, 2, 3), XYZ(4, 5, 6));
  EXPECT_EQ(line.getStart(), XYZ(1, 2, 3));
  EXPECT_EQ(line.getEnd(), XYZ(4, 5, 6));
  GArc arc(XYZ(1, 1, 0), 2.5, 0.25, 1.5);
  EXPECT_EQ(arc.getCenter(), XYZ(1, 1, 0));
  EXPECT_EQ(arc.getRadius(), 2.5);
  EXPECT_EQ(arc.getStartAngle(), 0.25);
  EXPECT_EQ(arc.getEndAngle(), 1.5);
}

// Geometry handed over in owners is released through GNode; the count proves it happens once.
TEST(GeometryTest, NodesAreCountedAndLoopsReleaseTheirCurves) {
  const int32_t before = GNode::liveCount();
  {
    auto loop = std::make_unique<CurveLoop>();
    loop->append(std::make_unique<GLine>(XYZ(), XYZ(1, 0, 0)));
    loop->append(std::make_unique<GArc>(XYZ(), 1.0, 0.0, 3.14));
    std::unique_ptr<GNode> solid = std::make_unique<GBRep>(8.0);
    // Line, arc and solid make three; the loop is not a GNode and adds nothing.
    EXPECT_EQ(GNode::liveCount(), before + 3);
    EXPECT_EQ(loop->size(), 2);
    EXPECT_EQ(loop->at(1)->getCurveKind(), 2);
  }
  EXPECT_EQ(GNode::liveCount(), before);
}

TEST(GeometryTest, TransformIsPlainDataThatCopies) {
  static_assert(std::is_trivially_destructible_v<Trf>);
  static_assert(std::is_copy_constructible_v<Trf>);
  const Trf move = Trf::translation(XYZ(1, 2, 3));
  Trf copy(move);
  EXPECT_EQ(copy, move);
  // Each coordinate is shifted by its own offset: 1+1, 1+2 and 1+3.
  EXPECT_EQ(copy.apply(XYZ(1, 1, 1)), XYZ(2, 3, 4));
  // The first three arguments are the images of the x, y and z axes, so (1, 0, 0) maps to the
  // first one. Read as rows instead, they would give (0, -1, 0).
  const Trf quarterTurn(XYZ(0, 1, 0), XYZ(-1, 0, 0), XYZ(0, 0, 1), XYZ());
  EXPECT_EQ(quarterTurn.apply(XYZ(1, 0, 0)), XYZ(0, 1, 0));
}

TEST(GeometryTest, PicksAreCounted) {
  const int32_t before = Pick::liveCount();
  auto pick = std::make_unique<Pick>(ElementId(42), 3, 1);
  Pick copy(*pick);
  // A copy counts as an object of its own, and it outlives the original released below.
  EXPECT_EQ(Pick::liveCount(), before + 2);
  EXPECT_EQ(copy.getElementId(), ElementId(42));
  EXPECT_EQ(copy.getIndex(), 3);
  pick.reset();
  EXPECT_EQ(Pick::liveCount(), before + 1);
}

TEST(RenderKitTest, IdsKeepTheValueTheyWereBuiltFrom) {
  EXPECT_FALSE(FamElemVisibility(-1).isValid());
  EXPECT_TRUE(FamElemVisibility(0x3).isValid());
  EXPECT_FALSE(ExtrusionElemVisibility(-1).isValid());
  // Negative indices are kept as they are, not folded into one invalid value.
  EXPECT_EQ(ColorId(-2).index(), -2);
  EXPECT_NE(ColorId(-1), ColorId(-2));
}

TEST(RenderKitTest, RenderSettingsAreCounted) {
  const int32_t before = GRenderSettings::liveCount();
  auto settings = std::make_unique<GRenderSettings>();
  settings->setQualityLevel(3);
  auto copy = std::make_unique<GRenderSettings>(*settings);
  EXPECT_EQ(copy->getQualityLevel(), 3);
  EXPECT_EQ(GRenderSettings::liveCount(), before + 2);
  settings.reset();
  copy.reset();
  EXPECT_EQ(GRenderSettings::liveCount(), before);
}

}  // namespace
