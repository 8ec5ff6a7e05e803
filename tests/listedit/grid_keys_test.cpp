/*
 * Sends key presses to HandleGridKeys and checks the table, the clipboard and whether the key was
 * consumed. Press builds the handler's input from the fixture's table and a selection, and the
 * handler reports a consumed key by setting it to 0. The table and clipboard live on between
 * presses, so later checks within a test build on the earlier ones.
 */
#include "listedit/grid_keys.h"

#include <gtest/gtest.h>

#include "listedit/grid_fixture.h"

namespace kelvo {
namespace {

using ::kelvo::testing::Column;
using ::kelvo::testing::PointList;

// Stands in for the system clipboard; the public text lets a test preset what is pasted and read
// what was copied.
class StringClipboard : public TextClipboard {
 public:
  std::u16string text;
  std::u16string Text() const override { return text; }
  void SetText(const std::u16string& t) override { text = t; }
};

constexpr ShiftState kNone{};
constexpr ShiftState kShift{.shift = true};
constexpr ShiftState kCtrl{.ctrl = true};

class GridKeys : public ::testing::Test {
 protected:
  GridTable table = PointList({u"P1", u"P2", u"P3", u"P4", u"P5"});
  StringClipboard clipboard;

  // Presses the key with the cursor on the selection's top-left cell; returns whether it was consumed.
  bool Press(int key, ShiftState shift, GridSelection selection, bool editing = false) {
    // The handler edits the fixture's table through this grid, while key is Press's own copy,
    // which it may set to 0.
    KeyedGrid grid{table, {selection.top, selection.left}, selection, editing};
    HandleGridKeys(grid, key, shift, clipboard);
    return key == 0;
  }
  // Takes row before column, but a selection lists left, top, right, bottom, so the two swap
  // places.
  static GridSelection Cell(int row, int col) { return {col, row, col, row}; }
  // PointList leaves column 4 empty; numbering it shows afterwards which rows moved and that no
  // row was renumbered.
  void Number() {
    for (int r = 1; r < table.RowCount(); ++r) table.SetCell(r, 4, FormatInt(r));
  }
};

TEST_F(GridKeys, DeleteEmptiesCellsUnlessTheEditorIsOpen) {
  EXPECT_TRUE(Press(kKeyDelete, kNone, {0, 1, 1, 2}));
  EXPECT_EQ(Column(table, 0), (std::vector<std::u16string>{u"", u"", u"P3", u"P4", u"P5"}));
  EXPECT_EQ(table.Cell(2, 1), u"");
  EXPECT_EQ(table.Cell(2, 2), u"y2");

  // On a single cell the text is emptied but the key is not consumed, unlike the block of cells
  // above.
  EXPECT_FALSE(Press(kKeyDelete, kNone, Cell(3, 0)));
  EXPECT_EQ(table.Cell(3, 0), u"");

  EXPECT_FALSE(Press(kKeyDelete, kNone, Cell(4, 0), /*editing=*/true));
  EXPECT_EQ(table.Cell(4, 0), u"P4");
}

TEST_F(GridKeys, ShiftDeleteRemovesTheCurrentRowButNeverTheLastOne) {
  Number();
  EXPECT_FALSE(Press(kKeyDelete, kShift, Cell(2, 1)));
  EXPECT_EQ(Column(table, 0), (std::vector<std::u16string>{u"P1", u"P3", u"P4", u"P5"}));
  EXPECT_EQ(Column(table, 4), (std::vector<std::u16string>{u"1", u"3", u"4", u"5"}));  // not renumbered

  // Four data rows are left after the first removal, so row 4 now holds P5.
  Press(kKeyDelete, kShift, Cell(4, 0));
  EXPECT_EQ(Column(table, 0), (std::vector<std::u16string>{u"P1", u"P3", u"P4"}));

  table = PointList({u"only"});
  Press(kKeyDelete, ShiftState{.shift = true, .ctrl = true}, Cell(1, 0));
  EXPECT_EQ(Column(table, 0), (std::vector<std::u16string>{u"only"}));
}

TEST_F(GridKeys, ShiftInsertOpensAnEmptyRowAtTheCurrentOne) {
  Number();
  // The new row takes index 3 and pushes P3 down to 4; its column 4 stays empty.
  EXPECT_FALSE(Press(kKeyInsert, kShift, Cell(3, 2)));
  EXPECT_EQ(table.DataRowCount(), 6);
  EXPECT_EQ(table.RowTexts(3), (GridTable::Row{u"", u"", u"", u"", u""}));
  EXPECT_EQ(Column(table, 0), (std::vector<std::u16string>{u"P1", u"P2", u"", u"P3", u"P4", u"P5"}));
  EXPECT_EQ(Column(table, 4), (std::vector<std::u16string>{u"1", u"2", u"", u"3", u"4", u"5"}));

  Press(kKeyInsert, kNone, Cell(1, 0));  // Insert without Shift does nothing
  EXPECT_EQ(table.DataRowCount(), 6);
}

TEST_F(GridKeys, CtrlCAndCtrlXCopyTheSelection) {
  EXPECT_TRUE(Press(kKeyC, kCtrl, {0, 1, 2, 2}));
  EXPECT_EQ(clipboard.text, u"P1\tx1\ty1\r\nP2\tx2\ty2\r\n");
  EXPECT_EQ(table.Cell(1, 0), u"P1");

  // Column 1, rows 4 and 5: cut copies first and then empties the cells, keeping the rows.
  EXPECT_TRUE(Press(kKeyX, kCtrl, {1, 4, 1, 5}));
  EXPECT_EQ(clipboard.text, u"x4\r\nx5\r\n");
  EXPECT_EQ(Column(table, 1), (std::vector<std::u16string>{u"x1", u"x2", u"x3", u"", u""}));

  EXPECT_FALSE(Press(kKeyC, kNone, {0, 1, 2, 2}));  // C alone is typing
  EXPECT_EQ(clipboard.text, u"x4\r\nx5\r\n");
}

// The block is written from the selection's top row and repeated until its bottom row. Rows 2 to 4
// with two lines give A, B, A, the last copy cut short; a selection shorter than the block still
// gets one whole copy.
TEST_F(GridKeys, CtrlVRepeatsTheBlockDownTheSelection) {
  struct Case {
    const char* what;
    GridSelection selection;
    std::u16string text;
    std::vector<std::u16string> names;
  } cases[] = {
      {"two lines into rows 2 to 7",
       {0, 2, 0, 7},
       u"A\r\nB\r\n",
       {u"P1", u"A", u"B", u"A", u"B", u"A", u"B", u"P8"}},
      {"partial last copy",
       {0, 2, 0, 4},
       u"A\r\nB\r\n",
       {u"P1", u"A", u"B", u"A", u"P5", u"P6", u"P7", u"P8"}},
      {"selection smaller than the block",
       {0, 4, 0, 4},
       u"A\r\nB\r\nC\r\n",
       {u"P1", u"P2", u"P3", u"A", u"B", u"C", u"P7", u"P8"}},
      {"no repetition across columns",
       {0, 1, 1, 1},
       u"A\r\n",
       {u"A", u"P2", u"P3", u"P4", u"P5", u"P6", u"P7", u"P8"}},
  };
  for (const Case& c : cases) {
    table = PointList({u"P1", u"P2", u"P3", u"P4", u"P5", u"P6", u"P7", u"P8"});
    clipboard.text = c.text;
    EXPECT_TRUE(Press(kKeyV, kCtrl, c.selection)) << c.what;
    EXPECT_EQ(Column(table, 0), c.names) << c.what;
  }
  // The last case selected columns 0 and 1 but pasted one field, so column 1 keeps its text.
  EXPECT_EQ(table.Cell(1, 1), u"x1");
}

}  // namespace
}  // namespace kelvo
