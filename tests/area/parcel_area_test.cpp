/*
 * Checks the area of a parcel, computed from its corner list with the products X(Yn+1 - Yn-1),
 * down to the last printed decimal. The tests write corners as rows of texts, Grid turns them into
 * a point list, and the results of ComputeParcelArea are compared with sums worked out by hand.
 * The same result carries the shape of the outline, from which ShapeWarning makes its message.
 * Long lists are computed twice, since two ways of finding the shape must agree.
 */
#include "area/parcel_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include "base/errors.h"
#include "base/numbers.h"
#include "plotting/plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::PointList;

// Nine corners of a real parcel in plane rectangular coordinates (X north, Y east), by hand:
//   n   X            Y           Yn+1 - Yn-1                      Xn(Yn+1 - Yn-1)
//   K1  -35412.318   12087.654   12093.271 - 12090.001 =   3.270   -115798.279860
//   K2  -35398.102   12093.271   12110.839 - 12087.654 =  23.185   -820704.994870
//   K3  -35391.775   12110.839   12128.503 - 12093.271 =  35.232  -1246923.016800
//   K4  -35397.460   12128.503   12131.117 - 12110.839 =  20.278   -717789.693880
//   K5  -35409.936   12131.117   12124.390 - 12128.503 =  -4.113    145641.066768
//   K6  -35421.208   12124.390   12108.745 - 12131.117 = -22.372    792443.265376
//   K7  -35426.891   12108.745   12094.662 - 12124.390 = -29.728   1053170.615648
//   K8  -35423.054   12094.662   12090.001 - 12108.745 = -18.744    663969.724176
//   K9  -35418.400   12090.001   12087.654 - 12094.662 =  -7.008    248212.147200
// The products add up to the double area 2220.833758; the area is 1110.4168790.
const std::vector<std::vector<std::u16string>> kParcel = {
    {u"K1", u"-35412.318", u"12087.654"}, {u"K2", u"-35398.102", u"12093.271"},
    {u"K3", u"-35391.775", u"12110.839"}, {u"K4", u"-35397.460", u"12128.503"},
    {u"K5", u"-35409.936", u"12131.117"}, {u"K6", u"-35421.208", u"12124.390"},
    {u"K7", u"-35426.891", u"12108.745"}, {u"K8", u"-35423.054", u"12094.662"},
    {u"K9", u"-35418.400", u"12090.001"}};

// Row 0 of the grid is the header, so rows[0] lands in grid row 1 and the grid needs one row more
// than the list. The rows are taken by value because they are padded and numbered here.
GridTable Grid(std::vector<std::vector<std::u16string>> rows) {
  GridTable grid = PointList({});
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r) {
    rows[r].resize(5);
    // An empty plot number becomes the row's place in the list, counted from 1; a number given in
    // the fifth cell stays.
    if (rows[r][4].empty()) rows[r][4] = FormatInt(static_cast<int64_t>(r) + 1);
    grid.SetRow(static_cast<int>(r) + 1, rows[r]);
  }
  return grid;
}

// doubleArea keeps its sign, area does not. Both are texts so that the decimals are compared too:
// halving can need one more digit, so 192.625 gives 96.3125 and 2 gives 1.0. corners counts the
// rows of the result, where a repeated corner stays but a closing point does not.
struct AreaCase {
  const char* what;
  std::vector<std::vector<std::u16string>> rows;
  std::string doubleArea, area;
  PolygonShape shape;
  size_t corners;
};

class ParcelAreaCases : public testing::TestWithParam<AreaCase> {};

TEST_P(ParcelAreaCases, AddsTheProductsExactly) {
  const AreaCase& c = GetParam();
  const ParcelArea a = ComputeParcelArea(Grid(c.rows));
  EXPECT_EQ(ToUtf8(a.doubleArea.Text()), c.doubleArea);
  EXPECT_EQ(ToUtf8(a.area.Text()), c.area);
  EXPECT_EQ(a.shape, c.shape);
  EXPECT_EQ(a.rows.size(), c.corners);
}

std::vector<std::vector<std::u16string>> ParcelClosed() {
  auto rows = kParcel;
  rows.push_back({u"K1", u"-35412.318", u"12087.654"});
  return rows;
}

// The sign follows the direction round the outline: the unit square adds 0 + 1 (1 - 0) + 1 (1 - 0)
// + 0 = 2, and reversed its middle products are 1 (0 - 1), together -2. SelfCrossing also covers
// sides that touch or overlap: in the case with a corner on a far side, corner 4 at (2,0) lies on
// the side from (0,0) to (4,0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ParcelAreaCases,
    testing::Values(
        // X north, Y east: (0,0) (1,0) (1,1) (0,1) turns to the right on the map.
        AreaCase{"unit square",
                 {{u"1", u"0", u"0"}, {u"2", u"1", u"0"}, {u"3", u"1", u"1"}, {u"4", u"0", u"1"}},
                 "2",
                 "1.0",
                 PolygonShape::Simple,
                 4},
        AreaCase{"unit square reversed",
                 {{u"1", u"0", u"1"}, {u"2", u"1", u"1"}, {u"3", u"1", u"0"}, {u"4", u"0", u"0"}},
                 "-2",
                 "1.0",
                 PolygonShape::Simple,
                 4},
        // 0 (0 - 4) + 3 (4 - 0) + 0 (0 - 0) = 12
        AreaCase{"3-4-5 triangle",
                 {{u"A", u"0", u"0"}, {u"B", u"3", u"0"}, {u"C", u"0", u"4"}},
                 "12",
                 "6.0",
                 PolygonShape::Simple,
                 3},
        AreaCase{"real parcel", kParcel, "2220.833758", "1110.4168790", PolygonShape::Simple, 9},
        AreaCase{"last point repeats the first", ParcelClosed(), "2220.833758", "1110.4168790",
                 PolygonShape::Simple, 9},
        // Corners on the middle of two sides change nothing.
        AreaCase{"collinear points",
                 {{u"1", u"0", u"0"},
                  {u"2", u"1", u"0"},
                  {u"3", u"2", u"0"},
                  {u"4", u"2", u"2"},
                  {u"5", u"1", u"2"},
                  {u"6", u"0", u"2"}},
                 "8",
                 "4.0",
                 PolygonShape::Simple,
                 6},
        // A bow tie: the two triangles cancel.
        AreaCase{"self-crossing",
                 {{u"1", u"0", u"0"}, {u"2", u"2", u"2"}, {u"3", u"2", u"0"}, {u"4", u"0", u"2"}},
                 "0",
                 "0.0",
                 PolygonShape::SelfCrossing,
                 4},
        AreaCase{"a corner on a far side",
                 {{u"1", u"0", u"0"},
                  {u"2", u"4", u"0"},
                  {u"3", u"4", u"4"},
                  {u"4", u"2", u"0"},
                  {u"5", u"0", u"4"}},
                 "16",
                 "8.0",
                 PolygonShape::SelfCrossing,
                 5},
        AreaCase{"all on one line",
                 {{u"1", u"0", u"0"}, {u"2", u"1", u"0"}, {u"3", u"2", u"0"}},
                 "0",
                 "0.0",
                 PolygonShape::SelfCrossing,
                 3},
        AreaCase{"two points",
                 {{u"1", u"0", u"0"}, {u"2", u"1", u"1"}},
                 "0",
                 "0.0",
                 PolygonShape::TooFewPoints,
                 2},
        AreaCase{"three points, two the same",
                 {{u"1", u"0", u"0"}, {u"2", u"1", u"1"}, {u"3", u"1.000", u"1.0"}},
                 "0.0000",
                 "0.00000",
                 PolygonShape::TooFewPoints,
                 3},
        AreaCase{"no point", {}, "0", "0.0", PolygonShape::TooFewPoints, 0},
        // Decimals as the cells give them: dy to 2 decimals, products to 3.
        AreaCase{"mixed decimals",
                 {{u"1", u"0.5", u"0"}, {u"2", u"10", u"0.25"}, {u"3", u"10", u"10"}, {u"4", u"0", u"10"}},
                 "192.625",
                 "96.3125",
                 PolygonShape::Simple,
                 4}),
    [](const testing::TestParamInfo<AreaCase>& info) {
      // GoogleTest allows letters, digits and underscores in these names, so '3-4-5 triangle'
      // becomes '3_4_5_triangle'; two cases must not end up alike.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(ParcelArea, TheRowsCarryTheDifferencesAndProductsOfTheTable) {
  const ParcelArea a = ComputeParcelArea(Grid(kParcel));
  EXPECT_EQ(a.yDecimals, 3);
  EXPECT_EQ(a.productDecimals, 6);
  // The neighbours of the first corner wrap round the list: K2 minus K9 gives 12093.271 -
  // 12090.001 = 3.270, with its trailing zero kept. Row 8 wraps the other way and takes K1 as its
  // next corner.
  EXPECT_EQ(ToUtf8(a.rows[0].dy.Text()), "3.270");
  EXPECT_EQ(ToUtf8(a.rows[0].product.Text()), "-115798.279860");
  EXPECT_EQ(ToUtf8(a.rows[4].dy.Text()), "-4.113");
  EXPECT_EQ(ToUtf8(a.rows[8].product.Text()), "248212.147200");
  EXPECT_FALSE(a.closingPointDropped);
  EXPECT_TRUE(ComputeParcelArea(Grid(ParcelClosed())).closingPointDropped);
}

TEST(ParcelArea, ThePlotRangeChoosesTheCornersAndEmptyRowsArePassedOver) {
  auto rows = kParcel;
  // X goes in before Grid numbers the rows, so it gets plot number 1 and K1 to K9 get 2 to 10. The
  // range 2- therefore leaves X out.
  rows.insert(rows.begin(), {u"X", u"999", u"999"});
  rows.push_back({u"", u"", u""});
  // The two rows without coordinates get 11 and 12, inside the range, and must add no corner. The
  // blank in the X cell counts as empty.
  rows.push_back({u"memo", u" ", u""});
  GridTable grid = Grid(rows);
  EXPECT_EQ(ToUtf8(ComputeParcelArea(grid, u"2-").doubleArea.Text()), "2220.833758");
  EXPECT_NE(ToUtf8(ComputeParcelArea(grid).doubleArea.Text()), "2220.833758");
}

TEST(ParcelArea, ACellThatIsNoNumberIsRefusedNamingItsRow) {
  // The bad row stands second, and the message counts list rows from 1 without the header. A row
  // without a name leaves out the brackets. In the last case Y is filled, so the row is not passed
  // over as empty and its missing X is an error.
  const struct {
    std::vector<std::u16string> bad;
    std::string message;
  } cases[] = {
      {{u"B", u"12m", u"3"}, "2 行目 (B) のX座標 '12m' は数値ではありません"},
      {{u"B", u"1", u""}, "2 行目 (B) のY座標がありません"},
      {{u"", u"", u"4"}, "2 行目 のX座標がありません"},
  };
  for (const auto& c : cases) {
    try {
      ComputeParcelArea(Grid({{u"A", u"0", u"0"}, c.bad, {u"C", u"5", u"5"}}));
      ADD_FAILURE() << c.message;
    } catch (const ConversionError& e) {
      EXPECT_EQ(ToUtf8(e.message()), c.message);
    }
  }
  // 1e-45 is a number, but written out it needs 45 decimals; this must end in DigitsOverflow.
  EXPECT_THROW(ComputeParcelArea(Grid({{u"A", u"1e-45", u"0"}})), DigitsOverflow);
}

TEST(ParcelArea, TheWarningNamesTheSidesThatCross) {
  const ParcelArea a = ComputeParcelArea(
      Grid({{u"P1", u"0", u"0"}, {u"P2", u"2", u"2"}, {u"P3", u"2", u"0"}, {u"P4", u"0", u"2"}}));
  EXPECT_EQ(ToUtf8(ShapeWarning(a)), "辺が交差しています (P1 - P2 と P3 - P4)。測点の順序を確かめてください");
  EXPECT_EQ(ShapeWarning(ComputeParcelArea(Grid(kParcel))), u"");
}

// From 10,000 rows the shape is found on a second thread from the list's cells, where they are
// plain digits. A cell with a blank before its digits is read as the same number by the rows
// alone: each long list must give the same table and shape both ways, whatever the corners do.
TEST(ParcelArea, ALongParcelHasTheShapeItsRowsGive) {
  struct Variant {
    const char* what;
    void (*change)(std::vector<std::vector<std::u16string>>&);
  };
  // Row indexes go up to 9000, so the list must stay longer than that. An added digit gives one
  // row more decimals than the rest, and the fold puts row 18 again after row 19, so the outline
  // runs back along the side it came by.
  const Variant variants[] = {
      {"simple", [](auto&) {}},
      {"two corners swapped", [](auto& rows) { std::swap(rows[40], rows[7000]); }},
      {"more decimals in the first row", [](auto& rows) { rows[0][1] += u"5"; }},
      {"more decimals further on", [](auto& rows) { rows[9000][1] += u"5"; }},
      {"more decimals and two corners swapped",
       [](auto& rows) {
         std::swap(rows[40], rows[7000]);
         rows[6000][2] += u"25";
       }},
      {"the first point again at the end", [](auto& rows) { rows.push_back(rows.front()); }},
      {"repeats", [](auto& rows) { rows.insert(rows.begin() + 300, 3, rows[300]); }},
      {"a corner beyond 32 bits", [](auto& rows) { rows[5000][2] = u"2000000.001"; }},
      {"empty rows",
       [](auto& rows) {
         rows.insert(rows.begin() + 10, {u"memo", u"", u""});
       }},
      {"a corner folding back", [](auto& rows) { rows.insert(rows.begin() + 20, rows[18]); }},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    std::vector<std::vector<std::u16string>> rows;
    constexpr int kCorners = 12000;
    // Corners on a circle of radius 40 around (-350, 120), about 0.02 apart; the shift of X by 0,
    // 1 or 2 thousandths makes the outline uneven.
    for (int k = 0; k < kCorners; ++k) {
      const double angle = 2 * 3.14159265358979 * k / kCorners;
      rows.push_back({u"P" + FormatInt(k + 1), FormatFixed(-350 + 40 * std::cos(angle) + (k % 3) * 0.001, 3),
                      FormatFixed(120 + 40 * std::sin(angle), 3)});
    }
    v.change(rows);
    const ParcelArea twoThreads = ComputeParcelArea(Grid(rows));
    // The blank goes in after the first result is taken, and into one cell alone, so the two runs
    // differ in nothing else. Where the first point is repeated at the end, the copy has no blank,
    // so the closing point must be found by number and not by text.
    rows[0][1] = u" " + rows[0][1];
    const ParcelArea rowsAlone = ComputeParcelArea(Grid(rows));
    EXPECT_EQ(twoThreads.shape, rowsAlone.shape);
    // Both ways must also name the same pair of sides, not merely agree that some pair crosses.
    EXPECT_EQ(twoThreads.crossingSides, rowsAlone.crossingSides);
    EXPECT_EQ(twoThreads.doubleArea.Text(), rowsAlone.doubleArea.Text());
    EXPECT_EQ(twoThreads.rows.size(), rowsAlone.rows.size());
    EXPECT_EQ(twoThreads.closingPointDropped, rowsAlone.closingPointDropped);
  }
}

}  // namespace
}  // namespace kelvo
