// The calculation locations of spatial elements: positions, flipping and the acceptance rule.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <foundationnative/ApplicationException.h>

#include "AllNative.h"

namespace {

// Compares each coordinate with an absolute tolerance. A NaN on either side makes the result
// false, since comparisons with NaN are false.
bool same(const XYZ& a, const XYZ& b) {
  return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12 && std::fabs(a.z - b.z) < 1e-12;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CalculationPointsTest, PointAndMarkerPositions) {
  SpatialElementCalculationPoint point(XYZ(1, 2, 3));
  point.setMarkerPosition(XYZ(4, 5, 6));
  EXPECT_TRUE(same(point.getPosition(), XYZ(1, 2, 3)));
  EXPECT_TRUE(same(point.getMarkerPosition(), XYZ(4, 5, 6)));
  point.setPosition(XYZ(7, 8, 9));
  EXPECT_TRUE(same(point.getPosition(), XYZ(7, 8, 9)));
  EXPECT_THROW(point.setPosition(XYZ(kNaN, 0, 0)), InvalidArgumentException);
  // The refused NaN must leave the earlier position in place.
  EXPECT_TRUE(same(point.getPosition(), XYZ(7, 8, 9)));
}

TEST(CalculationPointsTest, FlipExchangesThePositions) {
  SpatialElementFromToCalculationPoints pair(XYZ(0, 0, 0), XYZ(0, 2, 0));
  pair.flip();
  EXPECT_TRUE(same(pair.getFromPosition(), XYZ(0, 2, 0)));
  EXPECT_TRUE(same(pair.getToPosition(), XYZ(0, 0, 0)));
}

// One position tried as the new from position while the to position stays at the origin.
struct Candidate {
  const char* name;
  XYZ point;
  bool acceptable;
  XYZ corrected;  // what makeFromPositionAcceptable returns with the to position at the origin
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Candidate. Failures then show the name instead of raw bytes.
void PrintTo(const Candidate& c, std::ostream* os) {
  *os << c.name;
}

class AcceptanceTest : public ::testing::TestWithParam<Candidate> {};

// Asks whether the point is acceptable, corrects it, and checks that the corrected point passes
// the same question. Then it sets the uncorrected point, which must either be stored or throw and
// leave (0, 3, 0) as it was.
TEST_P(AcceptanceTest, FromPositionAgainstToAtTheOrigin) {
  const Candidate& c = GetParam();
  SpatialElementFromToCalculationPoints pair(XYZ(0, 3, 0), XYZ(0, 0, 0));
  EXPECT_EQ(pair.isAcceptableFromPosition(c.point), c.acceptable);
  EXPECT_TRUE(same(pair.makeFromPositionAcceptable(c.point), c.corrected));
  EXPECT_TRUE(pair.isAcceptableFromPosition(pair.makeFromPositionAcceptable(c.point)));
  // Correcting changes nothing; setting refuses what is not acceptable.
  EXPECT_TRUE(same(pair.fromPosition(), XYZ(0, 3, 0)));
  if (c.acceptable) {
    pair.setFromPosition(c.point);
    EXPECT_TRUE(same(pair.fromPosition(), c.point));
  } else {
    EXPECT_THROW(pair.setFromPosition(c.point), InvalidArgumentException);
    EXPECT_TRUE(same(pair.fromPosition(), XYZ(0, 3, 0)));
  }
}

// The least distance is 0.5 and counts as acceptable. A nearer point moves out along its own
// direction, so (0, 0, 0.1) becomes (0, 0, 0.5). A point on the origin has no direction and goes
// along x to (0.5, 0, 0).
INSTANTIATE_TEST_SUITE_P(Candidates, AcceptanceTest,
                         ::testing::Values(Candidate{"Far", XYZ(2, 0, 0), true, XYZ(2, 0, 0)},
                                           Candidate{"AtTheMinimum", XYZ(0, 0.5, 0), true, XYZ(0, 0.5, 0)},
                                           Candidate{"TooNear", XYZ(0, 0, 0.1), false, XYZ(0, 0, 0.5)},
                                           Candidate{"OnTheOther", XYZ(0, 0, 0), false, XYZ(0.5, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationPointsTest, ToPositionFollowsTheSameRuleAgainstFrom) {
  SpatialElementFromToCalculationPoints pair(XYZ(1, 1, 1), XYZ(5, 1, 1));
  EXPECT_FALSE(pair.isAcceptableToPosition(XYZ(1.2, 1, 1)));
  // The candidate is 0.2 from the from position at x = 1, so it is pushed along x to 1 + 0.5 =
  // 1.5.
  EXPECT_TRUE(same(pair.makeToPositionAcceptable(XYZ(1.2, 1, 1)), XYZ(1.5, 1, 1)));
  EXPECT_THROW(pair.setToPosition(XYZ(1, 1, 1)), InvalidArgumentException);
  pair.setToPosition(XYZ(1, 4, 1));
  EXPECT_TRUE(same(pair.toPosition(), XYZ(1, 4, 1)));
}

TEST(CalculationPointsTest, APointThatIsNotFiniteCannotBeMadeAcceptable) {
  SpatialElementFromToCalculationPoints pair;
  EXPECT_FALSE(pair.isAcceptableFromPosition(XYZ(kNaN, 0, 0)));
  try {
    (void)pair.makeFromPositionAcceptable(XYZ(kNaN, 0, 0));
    // Reached only if nothing was thrown; it records a failure and returns from the test.
    FAIL();
  } catch (const InvalidArgumentException& e) {
    // The message must name the argument of the call that failed, which EXPECT_THROW alone could
    // not check.
    EXPECT_EQ(e.getArgumentName(), L"newFromLocation");
  }
  EXPECT_THROW((void)pair.makeToPositionAcceptable(XYZ(0, kNaN, 0)), InvalidArgumentException);
}

}  // namespace
