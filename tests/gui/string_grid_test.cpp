#include "gui/string_grid.h"

#include <gtest/gtest.h>

#include <QFontInfo>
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

// What a cell shows of a text too wide for it, against what it must be: the longest start
// that fits with "…" after it, never less than the start always kept. Empty when it is so.
std::string FitProblem(const QFontMetrics& metrics, const QString& text, const QString& kept, int width) {
  const QString shown = FitCellText(metrics, text, width);
  if (metrics.horizontalAdvance(text) <= width)
    return shown == text ? std::string() : "a text that fits is cut: " + shown.toStdString();
  const QString ellipsis(QChar(0x2026));
  if (!shown.endsWith(ellipsis)) return "no ellipsis: " + shown.toStdString();
  const QString start = shown.chopped(1);
  if (!text.startsWith(start) || !start.startsWith(kept)) return "not the start kept: " + shown.toStdString();
  if (start == text) return "the whole text and an ellipsis: " + shown.toStdString();
  if (start.back().isHighSurrogate()) return "a character split: " + shown.toStdString();
  if (start != kept && metrics.horizontalAdvance(shown) > width) return "too wide: " + shown.toStdString();
  const qsizetype longer = start.size() + (text[start.size()].isHighSurrogate() ? 2 : 1);
  if (longer < text.size() && metrics.horizontalAdvance(text.left(longer) + ellipsis) <= width)
    return "a longer start fits: " + shown.toStdString();
  return {};
}

// Qt's own eliding keeps a start only when it and the ellipsis are narrower than the width, so a
// font whose advances are whole pixels lost the first digit where "-3…" fitted exactly (IPA
// Gothic at 12 pixels in 24). Every width up to the whole text's, in fonts of both kinds.
TEST(FitCellText, KeepsTheLongestStartThatFitsAndNeverLessThanSignAndFirstDigit) {
  const struct {
    const char* family;  // empty: the default font of the locale the tests run in
    int pixels;
  } fonts[] = {{"IPAGothic", 12},
               {"IPAGothic", 13},
               {"IPAPGothic", 12},
               {"DejaVu Sans", 12},
               {"DejaVu Sans", 9},
               {"DejaVu Sans Mono", 16},
               {"", 12}};
  const struct {
    QString text;
    QString kept;
  } texts[] = {
      {QStringLiteral("-34580.500"), QStringLiteral("-3")},
      {QStringLiteral("34580.500"), QStringLiteral("3")},
      {QStringLiteral("+0.125"), QStringLiteral("+0")},
      {QStringLiteral(u"\u221212.5"), QStringLiteral(u"\u22121")},  // the minus sign, U+2212
      {QStringLiteral(u"－１２３．４"), QStringLiteral(u"－１")},   // full width
      {QStringLiteral("    12345"), QStringLiteral("    1")},       // a SIMA point number
      {QStringLiteral(u"\U00020BB7野\U00020BB7田-12"), QStringLiteral(u"\U00020BB7")},  // pairs of units
  };
  for (const auto& f : fonts) {
    QFont font;
    if (*f.family) font.setFamily(QString::fromUtf8(f.family));
    font.setPixelSize(f.pixels);
    const QFontMetrics metrics(font);
    for (const auto& t : texts) {
      const int whole = metrics.horizontalAdvance(t.text);
      for (int width = 0; width <= whole; ++width) {
        const std::string problem = FitProblem(metrics, t.text, t.kept, width);
        if (problem.empty()) continue;
        ADD_FAILURE() << QFontInfo(font).family().toStdString() << " " << f.pixels << " px, "
                      << t.text.toStdString() << " in " << width << " px: " << problem;
        break;  // the narrowest width that shows it is enough
      }
    }
  }
  // A text with nothing after the start kept is never cut.
  QFont font;
  font.setPixelSize(12);
  EXPECT_EQ(FitCellText(QFontMetrics(font), QStringLiteral("-3"), 1), QStringLiteral("-3"));
}

// A cell narrower than the start always kept shows that start, cut by the cell's right edge,
// whichever side it aligns its text to: a number aligned right does not lose its sign.
TEST_F(StringGridTest, ACellTooNarrowForTheKeptStartShowsItFromTheLeft) {
  const QString number = QStringLiteral("-34580.500");
  const QFontMetrics metrics(grid.font());
  const int width = metrics.horizontalAdvance(QStringLiteral("-3") + QChar(0x2026));
  for (int c = 1; c <= 2; ++c) {
    grid.setColumnWidth(c, width);
    grid.table().SetCell(1, c, number.toStdU16String());
    grid.table().SetCell(2, c, u"");
  }
  grid.Refresh();
  grid.setDrawCell([](int col, int, bool) {
    CellStyle style;
    style.rightAligned = col == 2;
    return style;
  });
  grid.selectionModel()->clear();
  grid.clearFocus();
  const QImage image = grid.viewport()->grab().toImage();
  const auto start = [&](int col) {
    const QRect cell = grid.visualRect(grid.model()->index(0, col));
    return image.copy(cell.left(), cell.top(), width - 6, cell.height() - 1);
  };
  EXPECT_TRUE(start(2) == start(1));
  const QRect empty = grid.visualRect(grid.model()->index(1, 1));
  EXPECT_FALSE(start(1) == image.copy(empty.left(), empty.top(), width - 6, empty.height() - 1));
}

}  // namespace
}  // namespace kelvo
