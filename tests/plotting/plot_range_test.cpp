#include "plotting/plot_range.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "plotting/point_list_look.h"

namespace kelvo {
namespace {

struct RangeCase {
  std::u16string range;
  std::vector<int> selected;          // among 0..12
  std::vector<int> selectedFar = {};  // numbers far beyond the list that must be selected too
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "\"" << ToUtf8(c.range) << "\"";
}

class PlotRangeSelects : public testing::TestWithParam<RangeCase> {};

TEST_P(PlotRangeSelects, ExactlyTheseNumbers) {
  const RangeCase& c = GetParam();
  std::vector<int> selected;
  for (int n = -1; n <= 12; ++n)
    if (IsInPlotRange(c.range, n)) selected.push_back(n);
  EXPECT_EQ(selected, c.selected);
  for (int n : c.selectedFar) EXPECT_TRUE(IsInPlotRange(c.range, n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRangeSelects,
    testing::Values(
        RangeCase{u"", {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {2147483647}},  // empty: every row
        RangeCase{u"1-3,6,7", {1, 2, 3, 6, 7}},
        RangeCase{u"1-3, 5, 7, 9-", {1, 2, 3, 5, 7, 9, 10, 11, 12}, {100000}}, RangeCase{u"2;4", {2, 4}},
        RangeCase{u"-3", {1, 2, 3}}, RangeCase{u"abc", {}},
        RangeCase{u"   ", {}},                                 // blanks are not empty: nothing
        RangeCase{u"3-3", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // not the single number 3
        RangeCase{u"5-3", {5, 6, 7, 8, 9, 10, 11, 12}},
        RangeCase{u"1 - 3", {1, 2, 3}},                                // blanks around the bounds
        RangeCase{u"1-3 5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // one item, upper bound unreadable
        RangeCase{u"05,+5,5.0,6", {6}},                             // single numbers only as plain decimals
        RangeCase{u" 5 ", {5}}, RangeCase{u",,4,", {4}},            // empty items select nothing
        RangeCase{u"0-0,-0", {}}, RangeCase{u"x-4", {1, 2, 3, 4}},  // unreadable lower bound counts as 0
        RangeCase{u"3-x", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, RangeCase{u"-", {}},
        RangeCase{u"2-4-6", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // split at the first dash: 2 and "4-6"
        RangeCase{u"99999999999", {}},                              // beyond any row number
        RangeCase{u"1-99999999999",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // a bound beyond 32 bits reads as 0
        RangeCase{u"１", {}}));                              // a full-width digit is no digit

TEST(PlotRange, ParsedOnceAnswersAsTheTextDoes) {
  const PlotRange range(u"1-3, 5, 7, 9-");
  for (int n = -2; n < 20; ++n) EXPECT_EQ(range.Contains(n), IsInPlotRange(u"1-3, 5, 7, 9-", n)) << n;
}

struct LookCase {
  int col, row;
  std::u16string range;
  PointListCellLook look;
};

class PointListCells : public testing::TestWithParam<LookCase> {};

TEST_P(PointListCells, LookAsTheRangeSays) {
  const LookCase& c = GetParam();
  EXPECT_EQ(LookOfPointListCell(c.col, c.row, c.range), c.look);
}

constexpr PointListCellLook kDefault{false, CellColours::Grid};
constexpr PointListCellLook kRight{true, CellColours::Grid};
constexpr PointListCellLook kWhite{true, CellColours::Normal};
constexpr PointListCellLook kGrey{true, CellColours::Greyed};

INSTANTIATE_TEST_SUITE_P(Cases, PointListCells,
                         testing::Values(LookCase{0, 0, u"1", kDefault},  // header row
                                         LookCase{4, 0, u"1", kDefault},
                                         LookCase{0, 5, u"1", kDefault},  // name column
                                         LookCase{1, 5, u"1", kRight},  // coordinates keep the grid's colours
                                         LookCase{3, 5, u"1", kRight},
                                         LookCase{4, 1, u"", kWhite},     // no range: every number white
                                         LookCase{4, 1, u"   ", kWhite},  // blanks count as no range here
                                         LookCase{4, 1, u"1-3", kWhite}, LookCase{4, 4, u"1-3", kGrey},
                                         LookCase{4, 9, u" 9- ", kWhite}, LookCase{4, 2, u"abc", kGrey}));

}  // namespace
}  // namespace kelvo
