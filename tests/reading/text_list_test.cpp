/*
 * Checks how harvested texts fill the text list and how header clicks sort it. Tests build a grid
 * from rows of strings, run one operation and compare whole rows or columns. For sorting, a plain
 * exchange sort serves as the reference, and the list's own sort has to leave equal keys in the
 * same places too. Row 0 is the header throughout, so data starts at row 1.
 */
#include "reading/text_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "base/numbers.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

GridTable TextGrid(const std::vector<std::vector<std::u16string>>& rows) {
  GridTable grid(static_cast<int>(rows.size()) + 1, 4);
  grid.SetHeader({u" TEXT", u" X座標", u" Y座標", u" Z座標"});
  // Rows may be shorter than four cells; the cells not given are left unset, which lets a test
  // list only the columns it needs.
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

std::vector<std::u16string> Column(const GridTable& grid, int c) {
  std::vector<std::u16string> cells;
  for (int r = 1; r < grid.RowCount(); ++r) cells.emplace_back(grid.Cell(r, c));
  return cells;
}

// The list's exchange sort as it always ran, comparing the texts themselves.
void ExchangeSortByScan(GridTable& grid, int c, bool numeric, bool descending) {
  // RowCount includes the header, so the last data row is RowCount - 1 and the outer loop stops
  // one before it. Lists with no row or one row skip the loop.
  for (int i = 1; i <= grid.RowCount() - 2; ++i) {
    // Copied into a string, because exchanging rows changes what the cell holds.
    std::u16string key(grid.Cell(i, c));
    for (int j = i + 1; j <= grid.RowCount() - 1; ++j) {
      const std::u16string cand(grid.Cell(j, c));
      bool outOfOrder;
      if (numeric)
        outOfOrder = descending ? ReadReal(key) < ReadReal(cand) : ReadReal(key) > ReadReal(cand);
      else
        outOfOrder = descending ? key < cand : key > cand;
      // The comparisons are strict, so equal keys are not exchanged directly. After an exchange
      // row i holds the candidate, and key has to follow or later rows would be compared with a
      // text that has moved away.
      if (outOfOrder) {
        grid.ExchangeRows(i, j);
        key = cand;
      }
    }
  }
}

TEST(TextList, ListsInsertionPointsInHarvestOrder) {
  HarvestedEntities h;
  TTextBlk right;
  right.str = u"右";
  right.code72 = 2;  // right-aligned: still listed at its insertion point
  right.pt10 = {1.25L, 2.35L, -0.05L};
  right.pt11 = {9, 9, 9};
  TTextBlk plain;
  plain.str = u"A";
  plain.pt10 = {100, 10, 0};
  h.HarvestedTexts = {right, plain};
  // The old list is longer than the new one: its five rows must shrink to the two harvested texts,
  // with no old cell left over.
  GridTable grid = TextGrid({{u"old", u"1", u"2", u"3"}, {}, {}, {}, {u"x"}});
  ASSERT_TRUE(TextsToTextList(grid, 1, false, h));
  ASSERT_EQ(grid.RowCount(), 3);
  // Halves round away from zero at one decimal: 1.25 gives 1.3 and -0.05 gives -0.1.
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"右", u"1.3", u"2.4", u"-0.1"));
  EXPECT_THAT(grid.RowTexts(2), ElementsAre(u"A", u"100.0", u"10.0", u"0.0"));

  h.UcsXAxis = {0, 1, 0};
  h.UcsYAxis = {-1, 0, 0};
  h.UcsOrigin = {100, 0, 0};
  TextsToTextList(grid, 0, true, h);
  // Less the origin (100, 0), the point (100, 10) is (0, 10). Along the X axis (0, 1) that is 10,
  // and along the Y axis (-1, 0) it is 0.
  EXPECT_THAT(grid.RowTexts(2), ElementsAre(u"A", u"10", u"0", u"0"));
}

TEST(TextList, WithoutTextsOnlyEmptiesTheCells) {
  GridTable grid = TextGrid({{u"a", u"1", u"2", u"3"}, {u"b", u"4", u"5", u"6"}});
  // With nothing harvested the result is false and the cells are cleared, but the row count stays.
  EXPECT_FALSE(TextsToTextList(grid, 3, false, HarvestedEntities{}));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_THAT(grid.RowTexts(2), ElementsAre(u"", u"", u"", u""));
}

TEST(TextList, HeaderClicksSortAsTheHeaderSays) {
  struct Case {
    int column;
    std::vector<std::u16string> texts;  // column 0 after the sort
  };
  const std::vector<std::vector<std::u16string>> rows = {{u"a2", u"5", u"1", u"x"},
                                                         {u"A2", u"-1", u"30", u"2"},
                                                         {u"A10", u"abc", u"-4", u"1"},
                                                         {u"B", u"2.5", u"7", u"-3"}};
  for (const Case& c : {
           Case{0, {u"A10", u"A2", u"B", u"a2"}},  // character by character, upper case first
           Case{1, {u"A2", u"A10", u"B", u"a2"}},  // -1, abc as 0, 2.5, 5
           Case{2, {u"A2", u"B", u"a2", u"A10"}},  // largest Y first
           Case{3, {u"B", u"a2", u"A10", u"A2"}},  // -3, x as 0, 1, 2
       }) {
    // Built anew for each case, so that a sort does not start from the order the previous one
    // left.
    GridTable grid = TextGrid(rows);
    EXPECT_TRUE(SortTextListByHeader(grid, c.column, 0));
    EXPECT_THAT(Column(grid, 0), ElementsAreArray(c.texts)) << "column " << c.column;
  }
}

TEST(TextList, ExchangeSortIsNotStable) {
  GridTable grid = TextGrid({{u"B", u"first"}, {u"B", u"second"}, {u"A", u"third"}});
  SortTextListByHeader(grid, 0, 0);
  // The two B rows do not meet in an exchange with each other. Row 1 changes places with the A in
  // row 3, which carries "first" behind "second".
  EXPECT_THAT(Column(grid, 1), ElementsAre(u"third", u"second", u"first"));
}

TEST(TextList, ClicksOffTheHeaderAndShortListsChangeNothing) {
  GridTable grid = TextGrid({{u"B"}, {u"A"}});
  EXPECT_FALSE(SortTextListByHeader(grid, 0, 1));
  // The grid has columns 0 to 3, so 4 lies just outside it.
  EXPECT_FALSE(SortTextListByHeader(grid, 4, 0));
  EXPECT_THAT(Column(grid, 0), ElementsAre(u"B", u"A"));
  GridTable one = TextGrid({{u"B"}});
  SortTextGrid(one, 0, -1, false, false);
  EXPECT_THAT(Column(one, 0), ElementsAre(u"B"));
}

TEST(TextList, SecondColumnExtendsTheKey) {
  GridTable grid = TextGrid({{u"A", u"2"}, {u"A", u"1"}, {u"A", u"10"}});
  SortTextGrid(grid, 0, 1, false, false);
  // The second column is compared as text, so 10 comes before 2.
  EXPECT_THAT(Column(grid, 1), ElementsAre(u"1", u"10", u"2"));
}

TEST(TextList, SortLeavesRowsWhereTheExchangeSortLeavesThem) {
  std::mt19937 random(4302);
  const std::u16string words[] = {u"A", u"B", u"a", u"1", u"10", u"2.5", u"-3", u"", u"x", u"A1"};
  for (int round = 0; round < 200; ++round) {
    std::vector<std::vector<std::u16string>> rows;
    const int n = static_cast<int>(random() % 25);
    // Ten words for up to 24 rows make equal keys frequent. The second column keeps the original
    // row number, so comparing it shows where each of the equal rows went.
    for (int r = 0; r < n; ++r) rows.push_back({words[random() % 10], FormatInt(r)});
    const bool numeric = random() % 2, descending = random() % 2;
    GridTable fast = TextGrid(rows), slow = TextGrid(rows);
    SortTextGrid(fast, 0, -1, numeric, descending);
    ExchangeSortByScan(slow, 0, numeric, descending);
    ASSERT_EQ(Column(fast, 1), Column(slow, 1)) << "round " << round;
  }
}

}  // namespace
}  // namespace kelvo
