/*
 * Drives a StringGrid widget through its own calls and through simulated mouse and key events, and
 * checks that table, view and signals agree. The fixture fills a table whose row 0 is the header,
 * so table row r appears as model row r - 1, while cursor and selection count in table rows. A
 * change made directly in the table is followed by Refresh() before the view is looked at again. A
 * separate test checks how FitCellText shortens a text to a pixel width.
 */
#include "app/string_grid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace kelvo {
namespace {

// Each test gets a fresh grid of five table rows, header included, and three columns. A cell is
// named by column letter and row, so row 1, column 2 holds "c1".
class StringGridTest : public testing::Test {
 protected:
  void SetUp() override {
    grid.resize(300, 200);
    grid.table().SetHeader({u"H0", u"H1", u"H2"});
    for (int r = 1; r <= 4; ++r)
      for (int c = 0; c < 3; ++c)
        grid.table().SetCell(r, c,
                             std::u16string(1, static_cast<char16_t>(u'a' + c)) +
                                 std::u16string(1, static_cast<char16_t>(u'0' + r)));
    grid.setDefaultColumnWidth(60);
    grid.Refresh();
    // The grid is shown and pending events run so that cell and header positions are laid out
    // before a test aims the mouse at them.
    grid.show();
    QApplication::processEvents();
  }
  // Takes a table row, counted from 1; the model has no row for the header, hence the - 1.
  QPoint CellCentre(int row, int col) { return grid.visualRect(grid.model()->index(row - 1, col)).center(); }

  StringGrid grid{5, 3};
};

TEST_F(StringGridTest, HeaderRowIsTheHeaderAndDataRowsAreModelRows) {
  EXPECT_EQ(grid.model()->rowCount(), 4);
  EXPECT_EQ(grid.model()->columnCount(), 3);
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("H1"));
  EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QStringLiteral("c1"));
  // 100001 table rows less the header leave 100000 model rows, the last with index 99999.
  grid.table().SetRowCount(100001);
  grid.Refresh();
  EXPECT_EQ(grid.model()->rowCount(), 100000);
  EXPECT_EQ(grid.rowHeight(99999), StringGrid::kRowHeight);
}

TEST_F(StringGridTest, CursorAndSelectionInGridCoordinates) {
  QSignalSpy clicks(&grid, &StringGrid::cellClicked);
  grid.setCursor(3, 2);
  EXPECT_EQ(grid.cursor(), (GridCursor{3, 2}));
  // A cursor is {row, column} but a selection is {left, top, right, bottom}, so cell {3, 2}
  // becomes {2, 3, 2, 3}.
  EXPECT_EQ(grid.selection(), (GridSelection{2, 3, 2, 3}));
  grid.setSelection({0, 2, 1, 4});
  EXPECT_EQ(grid.selection(), (GridSelection{0, 2, 1, 4}));
  // The cursor goes to the top-left cell of the selection: top 2 and left 0 give {2, 0}.
  EXPECT_EQ(grid.cursor(), (GridCursor{2, 0}));
  EXPECT_EQ(clicks.count(), 0);  // the program moved it, not the user
}

TEST_F(StringGridTest, RefreshKeepsTheCursorInsideASmallerGrid) {
  grid.setCursor(4, 2);
  // Three table rows leave data rows 1 and 2, so the cursor's row 4 is pulled back to 2 and its
  // column stays.
  grid.table().SetRowCount(3);
  grid.Refresh();
  EXPECT_EQ(grid.cursor(), (GridCursor{2, 2}));
}

TEST_F(StringGridTest, UserMovesAreClicks) {
  QSignalSpy clicks(&grid, &StringGrid::cellClicked);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(grid.cursor(), (GridCursor{2, 1}));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));  // the same cell again
  EXPECT_EQ(clicks.count(), 2);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(grid.cursor(), (GridCursor{3, 1}));
}

TEST_F(StringGridTest, RightButtonKeepsTheSelection) {
  grid.setSelection({0, 1, 2, 3});
  QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, CellCentre(4, 1));
  EXPECT_EQ(grid.selection(), (GridSelection{0, 1, 2, 3}));
}

TEST_F(StringGridTest, HeaderClickNamesTheHeaderCell) {
  QSignalSpy fixed(&grid, &StringGrid::fixedCellClicked);
  const QPoint at(grid.horizontalHeader()->sectionViewportPosition(2) + 10, 8);
  QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(fixed.count(), 1);
  // The signal carries the column before the row, and row 0 is the header.
  EXPECT_EQ(fixed[0][0].toInt(), 2);
  EXPECT_EQ(fixed[0][1].toInt(), 0);
}

TEST_F(StringGridTest, DraggedColumnMovesTheDataAndTheViewKeepsItsOrder) {
  grid.setColumnsMovable(true);
  grid.setColumnWidth(0, 90);
  // Turns H0, H1, H2 into H1, H2, H0 in the table itself, data rows included. The sections must
  // then return to their natural order, or the move would show twice; the width of 90 travels with
  // H0 to column 2.
  grid.horizontalHeader()->moveSection(0, 2);  // what a drag ends in
  EXPECT_EQ(grid.table().RowTexts(0), (GridTable::Row{u"H1", u"H2", u"H0"}));
  EXPECT_EQ(grid.table().RowTexts(4), (GridTable::Row{u"b4", u"c4", u"a4"}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.horizontalHeader()->visualIndex(c), c);
  EXPECT_EQ(grid.columnWidth(2), 90);
  EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("b1"));
  EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("H0"));
}

TEST_F(StringGridTest, KeyDownHookComesFirst) {
  std::vector<int> keys;
  // Returning true consumes the key, so Down leaves the cursor alone; false passes it on, so Right
  // still moves it.
  grid.onKeyDown = [&](int key, Qt::KeyboardModifiers) {
    keys.push_back(key);
    return key == Qt::Key_Down;
  };
  grid.setCursor(1, 0);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.cursor(), (GridCursor{1, 0}));  // consumed
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(grid.cursor(), (GridCursor{1, 1}));
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_Right}));
}

TEST_F(StringGridTest, EditingWritesTheTableOnlyWhenEditable) {
  EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 0), QStringLiteral("x"), Qt::EditRole));
  grid.setEditable(true);
  EXPECT_TRUE(grid.model()->setData(grid.model()->index(0, 0), QStringLiteral("測点"), Qt::EditRole));
  EXPECT_EQ(grid.table().Cell(1, 0), u"測点");
  grid.setCursor(2, 1);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_TRUE(grid.isEditing());
}

// The style of a cell replaces the grid's colours, the selection's included.
TEST_F(StringGridTest, DrawCellStyleColoursTheCell) {
  // Empty texts keep glyphs off the centre pixels compared below.
  grid.table().SetCell(2, 1, u"");
  grid.table().SetCell(3, 1, u"");
  grid.Refresh();
  grid.setDrawCell([](int col, int row, bool selected) {
    CellStyle style;
    if (col == 1 && row == 2) style.background = QColor(Qt::red);
    // Green shows only if the callback is told that the cell is selected and its colour wins over
    // the selection's.
    if (col == 1 && row == 3 && selected) style.background = QColor(Qt::green);
    return style;
  });
  grid.setSelection({1, 3, 1, 3});
  grid.clearFocus();
  const QImage image = grid.viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(CellCentre(2, 1)), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(CellCentre(3, 1)), QColor(Qt::green));
}

// A number too wide for its cell loses its end behind an ellipsis, never its sign or its leading
// digits; a text that fits is shown whole.
TEST(FitCellText, KeepsTheStartOfWhatDoesNotFit) {
  QFont font;
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  const QString number = QStringLiteral("-34580.500");
  const int whole = metrics.horizontalAdvance(number);
  EXPECT_EQ(FitCellText(metrics, number, whole), number);
  // One pixel short, half the width, and just enough for the sign, one digit and the ellipsis.
  for (int width : {whole - 1, whole / 2, metrics.horizontalAdvance(QStringLiteral("-3…"))}) {
    const QString shown = FitCellText(metrics, number, width);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("-3"))) << width << ": " << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
  }
}

}  // namespace
}  // namespace kelvo
