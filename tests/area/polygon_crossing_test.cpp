/*
 * Checks the search for crossing sides of a closed outline with integer corners, where the last
 * corner joins the first. Drawn cases fix the expected answers for touches, overlaps and folds.
 * Random small outlines are then judged twice, by FindCrossingSides and by CrossesByDefinition,
 * which tests pairs of sides through Meet, OnSegment and Cross. A long outline and one with huge
 * coordinates cover size and range.
 */
#include "area/polygon_crossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kelvo {
namespace {

struct CrossingCase {
  const char* name;
  std::vector<GridPoint> corners;
  bool crosses;
};

class PolygonCrossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(PolygonCrossing, FindsACrossingExactlyWhenThereIsOne) {
  const CrossingResult result = FindCrossingSides(GetParam().corners);
  EXPECT_TRUE(result.checked);
  EXPECT_EQ(result.sides.has_value(), GetParam().crosses);
}

// Upright sides, corners on one vertical or horizontal line and touches at a single point are
// where a sweep along x is easiest to get wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonCrossing,
    testing::Values(
        CrossingCase{"Square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false},
        CrossingCase{"BowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true},
        CrossingCase{
            "CombOfUprightTeeth",
            {{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 3}, {0, 3}},
            false},
        CrossingCase{
            "ToothTouchingTheBaseFromAbove", {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, 0}, {2, 3}, {0, 3}}, true},
        CrossingCase{
            "UprightSideEndingOnAFlatOne", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 0}, {1, 4}, {0, 4}}, true},
        CrossingCase{
            "CornerVisitedTwice", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}, true},
        CrossingCase{
            "FarSidesOnOneLineOverlapping",
            {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 2}, {5, 2}, {5, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 4}, {0, 4}},
            true},
        CrossingCase{"FarSidesOnOneLineApart",
                     {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}},
                     false},
        CrossingCase{"CornersMidSide", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, false},
        CrossingCase{"SideFoldingBack", {{0, 0}, {3, 0}, {1, 0}, {1, 2}}, true},
        CrossingCase{"UprightSidesCrossingFlatOnes",
                     {{0, 0}, {0, 3}, {1, 3}, {1, -1}, {2, -1}, {2, 2}, {-1, 2}, {-1, 0}},
                     true}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

// The definition, pair by pair, in 64-bit arithmetic for small coordinates.
int64_t Cross(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  // The sign alone is returned, so Meet can multiply two results without overflow. With a = (0,0),
  // b = (2,0) and c = (1,1), v is 2 * 1 - 0 * 1 = 2, giving 1; zero means that the three lie on
  // one line.
  const auto v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}
bool OnSegment(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  return Cross(a, b, c) == 0 && std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
}
bool Meet(const GridPoint& p, const GridPoint& q, const GridPoint& r, const GridPoint& s) {
  // In a proper crossing the ends of each side lie strictly on opposite sides of the other.
  // Touches and overlaps on one line give a zero here and are left to OnSegment below.
  if (Cross(p, q, r) * Cross(p, q, s) < 0 && Cross(r, s, p) * Cross(r, s, q) < 0) return true;
  return OnSegment(p, q, r) || OnSegment(p, q, s) || OnSegment(r, s, p) || OnSegment(r, s, q);
}
bool CrossesByDefinition(const std::vector<GridPoint>& c) {
  const size_t n = c.size();
  for (size_t k = 0; k < n; ++k) {
    const GridPoint &a = c[k], &v = c[(k + 1) % n], &b = c[(k + 2) % n];
    // Neighbouring sides share a corner, so they count as crossing when the second runs back over
    // the first: (0,0), (3,0), (1,0) gives (-3)(-2) = 6 > 0. A corner in the middle of a straight
    // side gives a negative product.
    if (Cross(v, a, b) == 0 && (a.x - v.x) * (b.x - v.x) + (a.y - v.y) * (b.y - v.y) > 0) return true;
  }
  // Neighbours are left out, including the last side with the first, since they meet at their
  // common corner anyway.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (j != i + 1 && (j + 1) % n != i && Meet(c[i], c[(i + 1) % n], c[j], c[(j + 1) % n])) return true;
  return false;
}

TEST(PolygonCrossingAtRandom, AgreesWithEveryPairTestedOnASmallGrid) {
  std::mt19937 random(7);
  for (int round = 0; round < 40000; ++round) {
    const int size = 3 + round % 9;
    const int span = round % 2 ? 4 : 12;  // a small span gives many corners on one line
    std::uniform_int_distribution<int> coordinate(0, span);
    std::vector<GridPoint> corners;
    while (static_cast<int>(corners.size()) < size) {
      const GridPoint p{coordinate(random), coordinate(random)};
      // Two equal corners in a row would make the sides before and after them share a point
      // without being neighbours, and the definition would call that a crossing. The same goes for
      // the last and first corner below.
      if (!corners.empty() && p == corners.back()) continue;
      corners.push_back(p);
    }
    if (corners.back() == corners.front()) continue;
    const CrossingResult result = FindCrossingSides(corners);
    // An outline may cross in several places, so the two answers are compared for yes or no, and
    // the named pair is then tested by itself.
    ASSERT_EQ(result.sides.has_value(), CrossesByDefinition(corners)) << "round " << round;
    if (result.sides) {
      const auto [a, b] = *result.sides;
      const size_t n = corners.size();
      ASSERT_TRUE(Meet(corners[a], corners[(a + 1) % n], corners[b], corners[(b + 1) % n]))
          << "round " << round;
    }
  }
}

TEST(PolygonCrossingAtRandom, ALongOutlineJitteredAroundACircle) {
  // Corners in the order of their angle are simple however far each lies from the centre; one
  // corner moved across the centre makes its two sides cross the far ones.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> radius(900'000, 1'100'000);
  std::vector<GridPoint> corners;
  for (int k = 0; k < 5000; ++k) {
    const double angle = 2 * M_PI * k / 5000, r = radius(random);
    corners.push_back({static_cast<int64_t>(r * std::cos(angle)), static_cast<int64_t>(r * std::sin(angle))});
  }
  EXPECT_FALSE(FindCrossingSides(corners).sides);
  // Corner 2500 lay opposite, near (-1000000, 0); its two long sides now cut the outline near
  // corner 0, where the radius is at most 1100000.
  corners[2500] = {1'500'000, 3};
  const CrossingResult result = FindCrossingSides(corners);
  ASSERT_TRUE(result.sides);
  const auto [a, b] = *result.sides;
  EXPECT_TRUE(Meet(corners[a], corners[a + 1], corners[b], corners[(b + 1) % corners.size()]));
}

TEST(PolygonCrossingAtRandom, DigitsBeyondTheExactRangeAreNotChecked) {
  // The cast comes before the shift, as an int cannot be shifted by 100. Products of such
  // coordinates reach 2^200, beyond __int128, so the result must say that it was not checked.
  const __int128 huge = static_cast<__int128>(1) << 100;
  const CrossingResult result = FindCrossingSides({{0, 0}, {huge, 0}, {huge, huge}, {0, huge}});
  EXPECT_FALSE(result.checked);
}

}  // namespace
}  // namespace kelvo
