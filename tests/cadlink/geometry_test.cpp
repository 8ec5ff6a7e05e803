/*
 * Checks the plain geometry behind the CAD link: distance and nearness in the x-y plane, moving a
 * world point into a user coordinate system, and turning an automation Variant into a point.
 * Points and distances are compared with exact equality, so the inputs are values whose arithmetic
 * leaves no rounding behind.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "cadlink/AcadCtrl2016.h"

namespace kelvo {
namespace {

TEST(PointDistance2D, IgnoresZ) {
  EXPECT_EQ(PointDistance2D({1, 2, 3}, {1, 2, -40}), 0.0L);
  EXPECT_EQ(PointDistance2D({0, 0, 0}, {3, 4, 9}), 5.0L);
}

struct NearCase {
  const char* name;
  TAcadPoint a, b;
  double t;
  bool near;
};

class PointsNearTest : public testing::TestWithParam<NearCase> {};

TEST_P(PointsNearTest, SquareWindowWithStrictEdges) {
  const auto& c = GetParam();
  EXPECT_EQ(PointsNear(c.a, c.b, c.t), c.near);
  EXPECT_EQ(PointsNear(c.b, c.a, c.t), c.near) << "the window is symmetric";
}

// The edge lies outside: a difference of exactly 0.5 at tolerance 0.5 is not near, and so a
// tolerance of zero matches nothing, not even the same point. x and y are tested separately:
// (0.49, 0.49) is about 0.69 away and still near.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointsNearTest,
    testing::Values(NearCase{"SamePointZeroTolerance", {1, 1, 0}, {1, 1, 0}, 0.0, false},
                    NearCase{"InsideBoth", {0, 0, 0}, {0.4, -0.4, 7}, 0.5, true},
                    NearCase{"XExactlyTolerance", {0, 0, 0}, {0.5, 0, 0}, 0.5, false},
                    NearCase{"XExactlyToleranceYFar", {0, 0, 0}, {0.5, 100, 0}, 0.5, false},
                    NearCase{"YExactlyTolerance", {0, 0, 0}, {0, 0.5, 0}, 0.5, false},
                    NearCase{"CornerOfSquareNotCircle", {0, 0, 0}, {0.49, 0.49, 0}, 0.5, true},
                    NearCase{"ZIgnored", {0, 0, 0}, {0, 0, 1000}, 0.5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldToUcs, TurnedAndMovedFrame) {
  // Less the origin (10, 0, 0) the point is (0, 5, 2); along the X axis (0, 1, 0) that is 5, along
  // the Y axis (-1, 0, 0) it is 0, and z stays 2.
  const TAcadPoint p = WorldToUcs({10, 5, 2}, {0, 1, 0}, {-1, 0, 0}, {10, 0, 0});
  EXPECT_EQ(p, (TAcadPoint{5, 0, 2}));
}

TEST(WorldToUcs, WorldFrameLeavesPointsAlone) {
  const TAcadPoint p{12.345, -6.5, 0.25};
  EXPECT_EQ(WorldToUcs(p, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}), p);
}

TEST(WorldToUcs, AxesAreNotNormalised) {
  // A frame whose X axis is twice as long doubles x: the axes are used as they come.
  EXPECT_EQ(WorldToUcs({3, 4, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 0}), (TAcadPoint{6, 4, 0}));
}

TEST(VariantToPoint, ReadsTheFirstThreeElements) {
  EXPECT_EQ(VariantToPoint(Variant::RealArray({1.5, -2, 3, 99})), (TAcadPoint{1.5, -2, 3}));
  // Elements of mixed types are converted one by one, a number held as text included.
  EXPECT_EQ(VariantToPoint(Variant::Array({Variant::Int(1), Variant::Text(u"2.5"), Variant::Real(3)})),
            (TAcadPoint{1, 2.5, 3}));
}

TEST(VariantToPoint, FailsWithoutThreeElements) {
  EXPECT_THROW(VariantToPoint(Variant::Real(1)), AutomationError);
  EXPECT_THROW(VariantToPoint(Variant()), AutomationError);
  EXPECT_THROW(VariantToPoint(Variant::RealArray({1, 2})), AutomationError);
  EXPECT_THROW(VariantToPoint(Variant::Array({Variant::Real(1), Variant::Text(u"x"), Variant::Real(3)})),
               AutomationError);
}

}  // namespace
}  // namespace kelvo
