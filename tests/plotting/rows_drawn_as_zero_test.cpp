#include "plotting/rows_drawn_as_zero.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Only the rows a plot draws are named: all of them for polylines, else those of the plot range.
TEST(PlotRowsTakenAsZero, NameTheRowsThePlotDraws) {
  GridTable points(4, 5);
  points.SetRow(1, {u"P1", u"x", u"2", u"3", u"1"});
  points.SetRow(2, {u"P2", u"1", u"2", u"z", u"2"});
  points.SetRow(3, {u"P3", u"1", u"y", u"3", u"3"});
  const struct {
    const char* what;
    bool polylines;
    std::u16string range;
    bool zeroZ;
    std::vector<int> rows;
  } cases[] = {
      {"every row", false, u"", false, {1, 2, 3}},
      {"the range", false, u"2-", false, {2, 3}},
      {"the range, Z at 0", false, u"2-", true, {3}},
      {"polylines take every row", true, u"3", false, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlotOptions options;
    options.polylines = c.polylines;
    options.range = c.range;
    EXPECT_EQ(PlotRowsTakenAsZero(points, options, c.zeroZ).first, c.rows);
  }
  EXPECT_EQ(TableRowsTakenAsZero(points, false).first, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace kelvo
