/*
 * Runs the clipboard, paste and clear commands of the point list on small tables and compares the
 * resulting texts cell by cell. Copying turns a selection into lines of TAB-separated fields,
 * splitting turns pasted text back into such fields, and pasting writes them into the list, which
 * gains rows when the lines reach past its end. The paste and clear tests also look at the last
 * column, because these commands leave it holding each row's own number.
 */
#include "listedit/list_commands.h"

#include <gtest/gtest.h>

#include "listedit/clipboard_text.h"
#include "listedit/grid_fixture.h"

namespace kelvo {
namespace {

using ::kelvo::testing::Column;
using ::kelvo::testing::PointList;

// Z and PLOT No. start out empty here, so a number found in the last column later was written by
// the command under test.
GridTable FiveRows() {
  return PointList({u"P1", u"P2", u"P3", u"P4", u"P5"});
}

TEST(ClipboardText, CopiesTheSelectionRowByRow) {
  GridTable grid = FiveRows();
  // The selection reads left, top, right, bottom: {0, 1, 2, 2} is columns 0 to 2 of rows 1 and 2.
  // The last line gets a line end too, even when a single cell is copied.
  EXPECT_EQ(SelectionText(grid, {0, 1, 2, 2}), u"P1\tx1\ty1\r\nP2\tx2\ty2\r\n");
  EXPECT_EQ(SelectionText(grid, {1, 3, 1, 3}), u"x3\r\n");
}

TEST(ClipboardText, CopiesNameXAndYOfEveryRow) {
  GridTable grid = PointList({u"P1", u"P2"});
  // Z and PLOT No. each get a text so that the expected string shows both being left out.
  grid.SetCell(1, 3, u"9.5");
  grid.SetCell(2, 4, u"2");
  EXPECT_EQ(PointListText(grid), u"P1\tx1\ty1\r\nP2\tx2\ty2\r\n");
}

TEST(ClipboardText, SplitsLinesAtEveryLineEndAndTabs) {
  struct Case {
    const char* what;
    std::u16string text;
    PastedLines lines;
  } cases[] = {
      {"empty", u"", {}},
      {"Kelvo's own copy", u"P1\tx1\r\nP2\tx2\r\n", {{u"P1", u"x1"}, {u"P2", u"x2"}}},
      {"the spreadsheet through the toolkit on Windows",
       u"P1\tx1\nP2\tx2\n",
       {{u"P1", u"x1"}, {u"P2", u"x2"}}},
      {"an old Mac editor", u"P1\tx1\rP2\tx2\r", {{u"P1", u"x1"}, {u"P2", u"x2"}}},
      {"an editor, last line without a line end", u"P1\tx1\nP2\tx2", {{u"P1", u"x1"}, {u"P2", u"x2"}}},
      {"a single cell", u"no line end", {{u"no line end"}}},
      {"mixed line ends", u"a\tb\r\nc\nd\re", {{u"a", u"b"}, {u"c"}, {u"d"}, {u"e"}}},
      {"an empty line", u"\r\n", {{u""}}},
      {"empty lines inside", u"a\n\nb\r\n\r\nc", {{u"a"}, {u""}, {u"b"}, {u""}, {u"c"}}},
      {"empty fields", u"a\t\tb\t\r\n", {{u"a", u"", u"b", u""}}},
      // Without a TAB, rows from an editor or a CSV file split at their commas when every line has
      // as many; otherwise each line stays one cell.
      {"commas", u"P1, 10.5,20\r\nP2,11,21\r\n", {{u"P1", u"10.5", u"20"}, {u"P2", u"11", u"21"}}},
      {"commas with empty lines and quotes",
       u"\"P 1\",1,\n\nP2,,2\n",
       {{u"P 1", u"1", u""}, {u""}, {u"P2", u"", u"2"}}},
      {"uneven commas", u"P1,10,20\r\nP2,11\r\n", {{u"P1,10,20"}, {u"P2,11"}}},
      {"commas beside a TAB", u"P1,10\tx\r\nP2,11\r\n", {{u"P1,10", u"x"}, {u"P2,11"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitPastedText(c.text), c.lines) << c.what;
}

TEST(PasteAtCurrentCell, WritesFromTheSelectionAndGrowsTheList) {
  struct Case {
    const char* what;
    // The cursor is written row first and the selection column first: {5, 0} and {0, 5, 0, 5} both
    // mean row 5, column 0.
    GridCursor cursor;
    GridSelection selection;
    std::u16string text;
    // True when the paste had to add rows. Three lines from row 5 reach row 7, so the row count,
    // header included, goes from 6 to 8.
    bool grown;
    int rowCount;
    std::vector<std::u16string> names, xs;
  } cases[] = {
      {"three lines at row 5",
       {5, 0},
       {0, 5, 0, 5},
       u"A\tXa\r\nB\tXb\r\nC\tXc\r\n",
       true,
       8,
       {u"P1", u"P2", u"P3", u"P4", u"A", u"B", u"C"},
       {u"x1", u"x2", u"x3", u"x4", u"Xa", u"Xb", u"Xc"}},
      {"fits without growing",
       {3, 0},
       {0, 3, 0, 3},
       u"A\r\nB\r\n",
       false,
       6,
       {u"P1", u"P2", u"A", u"B", u"P5"},
       {u"x1", u"x2", u"x3", u"x4", u"x5"}},
      {"a last line without a line end is pasted",
       {5, 0},
       {0, 5, 0, 5},
       u"A\tXa\nB\tXb",
       true,
       7,
       {u"P1", u"P2", u"P3", u"P4", u"A", u"B"},
       {u"x1", u"x2", u"x3", u"x4", u"Xa", u"Xb"}},
      {"surplus fields dropped",
       {1, 3},
       {3, 1, 3, 1},
       u"z\tn\tbeyond\tmore\r\n",
       false,
       6,
       {u"P1", u"P2", u"P3", u"P4", u"P5"},
       {u"x1", u"x2", u"x3", u"x4", u"x5"}},
      {"from column 1",
       {2, 1},
       {1, 2, 1, 2},
       u"X\tY\r\n",
       false,
       6,
       {u"P1", u"P2", u"P3", u"P4", u"P5"},
       {u"x1", u"X", u"x3", u"x4", u"x5"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh list, since a paste changes the grid in place.
    GridTable grid = FiveRows();
    EXPECT_EQ(PasteAtCurrentCell(grid, c.cursor, c.selection, c.text), c.grown) << c.what;
    EXPECT_EQ(grid.RowCount(), c.rowCount) << c.what;
    EXPECT_EQ(Column(grid, 0), c.names) << c.what;
    EXPECT_EQ(Column(grid, 1), c.xs) << c.what;
    // Every row must carry its number, including rows the paste did not touch, so the paste
    // renumbers the whole list.
    for (int r = 1; r < grid.RowCount(); ++r) EXPECT_EQ(grid.Cell(r, 4), FormatInt(r)) << c.what;
  }
  GridTable grid = FiveRows();
  // From column 3, "z" lands in Z, "n" falls on PLOT No. and gives way to the row's number, and
  // "beyond" has no column left. The table must not widen for it.
  PasteAtCurrentCell(grid, {1, 3}, {3, 1, 3, 1}, u"z\tn\tbeyond\r\n");
  EXPECT_EQ(grid.RowTexts(1), (GridTable::Row{u"P1", u"x1", u"y1", u"z", u"1"}));  // PLOT No. renumbered
  EXPECT_EQ(grid.ColCount(), 5);
}

TEST(PasteAtFirstCell, WritesFromRowOneColumnZero) {
  GridTable grid = FiveRows();
  // Two lines replace rows 1 and 2 only; rows 3 to 5 stay, so this paste does not shorten a longer
  // list.
  PasteAtFirstCell(grid, u"A\tXa\r\nB\tXb\r\n");
  EXPECT_EQ(grid.DataRowCount(), 5);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::u16string>{u"A", u"B", u"P3", u"P4", u"P5"}));
  EXPECT_EQ(grid.Cell(2, 1), u"Xb");

  GridTable one = PointList({u"P1"});
  // With one data row the second line needs a new row, and both rows come out numbered.
  PasteAtFirstCell(one, u"A\r\nB\r\n");
  EXPECT_EQ(Column(one, 0), (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_EQ(Column(one, 4), (std::vector<std::u16string>{u"1", u"2"}));
}

TEST(ClearCommands, ClearTheSelectionAndTheWholeList) {
  GridTable grid = FiveRows();
  // Columns 0 to 4 of rows 2 and 3. PLOT No. lies inside the selection, yet row 2 ends with "2",
  // and row 4, outside it, gets its number as well.
  ClearSelection(grid, {0, 2, 4, 3});
  EXPECT_EQ(grid.RowTexts(2), (GridTable::Row{u"", u"", u"", u"", u"2"}));
  EXPECT_EQ(grid.RowTexts(4), (GridTable::Row{u"P4", u"x4", u"y4", u"", u"4"}));

  std::vector<std::u16string> names(20, u"P");
  GridTable twenty = PointList(names);
  ClearDisplayedData(twenty);
  // The header and one blank, numbered row remain, so a cleared list still has a row to type in.
  EXPECT_EQ(twenty.RowCount(), 2);
  EXPECT_EQ(twenty.RowTexts(1), (GridTable::Row{u"", u"", u"", u"", u"1"}));
  EXPECT_EQ(twenty.Cell(0, 0), u" 測点");

  // A table without data rows must gain that blank row, not stay at its header.
  GridTable headerOnly(1, 5);
  ClearDisplayedData(headerOnly);
  EXPECT_EQ(headerOnly.RowTexts(1), (GridTable::Row{u"", u"", u"", u"", u"1"}));
}

TEST(ClearCommands, InternalDataAlsoEmptiesTheEightEntityLists) {
  GridTable grid = FiveRows();
  // Each list gets at least one element, otherwise the check for emptiness below would pass
  // without anything having been cleared.
  HarvestedEntities harvested;
  harvested.HarvestedLines.resize(2);
  harvested.HarvestedCircles.resize(1);
  harvested.HarvestedEllipses.resize(1);
  harvested.HarvestedArcs.resize(1);
  harvested.HarvestedPolylines.resize(1);
  harvested.HarvestedVertices.resize(3);
  harvested.HarvestedPoints.resize(1);
  harvested.HarvestedTexts.resize(1);
  ClearInternalData(grid, harvested);
  EXPECT_EQ(grid.RowTexts(1), (GridTable::Row{u"", u"", u"", u"", u"1"}));
  EXPECT_TRUE(harvested.HarvestedLines.empty() && harvested.HarvestedCircles.empty() &&
              harvested.HarvestedEllipses.empty() && harvested.HarvestedArcs.empty() &&
              harvested.HarvestedPolylines.empty() && harvested.HarvestedVertices.empty() &&
              harvested.HarvestedPoints.empty() && harvested.HarvestedTexts.empty());
}

}  // namespace
}  // namespace kelvo
