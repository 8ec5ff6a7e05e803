#include "base/grid_table.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// A column of the grid as a list, for compact expectations.
std::vector<std::u16string> Column(const GridTable& t, int col) {
  std::vector<std::u16string> out;
  for (int r = 0; r < t.RowCount(); ++r) out.push_back(t.Cell(r, col));
  return out;
}

GridTable Lettered(int dataRows) {
  GridTable t(dataRows + 1, 2);
  t.SetHeader({u"H0", u"H1"});
  for (int r = 1; r <= dataRows; ++r) t.SetCell(r, 0, std::u16string(1, static_cast<char16_t>(u'a' + r - 1)));
  return t;
}

TEST(GridTable, CreatedEmptyWithHeaderRow) {
  GridTable t;
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.ColCount(), 4);
  EXPECT_EQ(t.DataRowCount(), 4);
  EXPECT_EQ(t.Cell(4, 3), u"");
}

TEST(GridTable, RowCountCutsCellsAndNewRowsStartEmpty) {
  GridTable t = Lettered(4);
  t.SetRowCount(3);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b"}));
  t.SetRowCount(5);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b", u"", u""}));
  EXPECT_EQ(t.RowAt(4).size(), 2u);
  t.SetRowCount(0);  // the header stays
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.DataRowCount(), 0);
  EXPECT_EQ(t.Cell(0, 1), u"H1");
}

TEST(GridTable, ColumnCountKeepsCellsOfRemainingColumns) {
  GridTable t = Lettered(2);
  t.SetColCount(5);
  t.SetCell(2, 4, u"e");
  t.SetRowCount(4);
  EXPECT_EQ(t.RowAt(3).size(), 5u);
  t.SetColCount(1);
  EXPECT_EQ(t.Cell(2, 0), u"b");
  EXPECT_EQ(t.Cell(2, 4), u"");
  t.SetColCount(0);
  EXPECT_EQ(t.ColCount(), 1);
}

TEST(GridTable, OutsideTheGridReadsEmptyAndWritesNothing) {
  GridTable t = Lettered(2);
  t.SetCell(-1, 0, u"x");
  t.SetCell(3, 0, u"x");
  t.SetCell(1, 2, u"x");
  EXPECT_EQ(t.Cell(-1, 0), u"");
  EXPECT_EQ(t.Cell(1, -1), u"");
  EXPECT_EQ(t.Cell(3, 0), u"");
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b"}));
}

TEST(GridTable, MoveRowShiftsTheRowsBetween) {
  struct Case {
    int from, to;
    std::vector<std::u16string> column;
  };
  const Case cases[] = {
      {1, 4, {u"H0", u"b", u"c", u"d", u"a"}},  {4, 1, {u"H0", u"d", u"a", u"b", u"c"}},
      {2, 3, {u"H0", u"a", u"c", u"b", u"d"}},  {2, 2, {u"H0", u"a", u"b", u"c", u"d"}},
      {0, 5, {u"H0", u"a", u"b", u"c", u"d"}},  // outside: nothing moves
      {-1, 2, {u"H0", u"a", u"b", u"c", u"d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    GridTable t = Lettered(4);
    t.MoveRow(c.from, c.to);
    EXPECT_EQ(Column(t, 0), c.column);
  }
}

TEST(GridTable, ExchangeRowsSwapsWholeRows) {
  GridTable t = Lettered(3);
  t.SetCell(1, 1, u"x");
  t.ExchangeRows(1, 3);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"c", u"b", u"a"}));
  EXPECT_EQ(t.Cell(3, 1), u"x");
  t.ExchangeRows(1, 9);
  EXPECT_EQ(t.Cell(1, 0), u"c");
}

TEST(GridTable, RenumberWritesOneToNIntoDataRows) {
  GridTable t = Lettered(3);
  t.Renumber(1);
  EXPECT_EQ(Column(t, 1), (std::vector<std::u16string>{u"H1", u"1", u"2", u"3"}));
  t.Renumber(7);  // no such column: nothing happens
  EXPECT_EQ(t.ColCount(), 2);
}

TEST(GridTable, ClearDataCellsKeepsHeaderAndRowCount) {
  GridTable t = Lettered(3);
  t.ClearDataCells();
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"", u"", u""}));
}

TEST(GridTable, LongerHeaderWidensTheGrid) {
  GridTable t(5, 4);
  t.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  EXPECT_EQ(t.ColCount(), 5);
  EXPECT_EQ(t.Cell(0, 4), u" PLOT No.");
  EXPECT_EQ(t.RowAt(4).size(), 5u);
}

}  // namespace
}  // namespace kelvo
