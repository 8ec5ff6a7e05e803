// The point list's menu and the grids' keys in the real window, through the system clipboard.

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/numbers.h"
#include "form_fixture.h"

namespace kelvo {
namespace {

// Fixture whose tests trigger the form's menu actions and keys, then read the result from the
// grid's table, the status bar and the clipboard. The clipboard outlives a test, so a test that
// pastes sets its own text first.
class ListEditWindow : public FormTest {
 protected:
  // Row 0 is not a data row, so the table gets rows + 1 rows for the wanted number of data rows.
  // Column 3 stays blank and column 4 holds the row number as text: row 2 becomes P2, x2, y2,
  // blank, 2.
  TForm1& StartWithList(int rows) {
    TForm1& form = Start();
    GridTable& list = form.StringGrid1->table();
    list.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
      list.SetCell(r, 0, u"P" + FormatInt(r));
      list.SetCell(r, 1, u"x" + FormatInt(r));
      list.SetCell(r, 2, u"y" + FormatInt(r));
      list.SetCell(r, 4, FormatInt(r));
    }
    // The cells were written straight into the table, so the widget has to be brought in line with
    // it afterwards.
    form.StringGrid1->Refresh();
    return form;
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  static void SetClipboard(const char16_t* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf16(text));
  }
};

TEST_F(ListEditWindow, CopiesAndPastesThroughTheSystemClipboard) {
  TForm1& form = StartWithList(5);
  // A selection reads left, top, right, bottom: here columns 0 to 2 of rows 1 and 2.
  form.StringGrid1->setSelection({0, 1, 2, 2});
  form.N1->trigger();
  EXPECT_EQ(Clipboard(), QStringLiteral("P1\tx1\ty1\r\nP2\tx2\ty2\r\n"));

  SetClipboard(u"A\tXa\r\nB\tXb\r\nC\tXc\r\n");
  // Three lines pasted from row 5 fill rows 5 to 7, so the list must grow from five to seven data
  // rows.
  form.StringGrid1->setCursor(5, 0);
  form.N4->trigger();
  const GridTable& list = form.StringGrid1->table();
  EXPECT_EQ(list.DataRowCount(), 7);
  // The pasted line had two fields, so Y stays blank; the row number in column 4 is filled in for
  // the added row.
  EXPECT_EQ(list.RowTexts(7), (GridTable::Row{u"C", u"Xc", u"", u"", u"7"}));
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 5 / 7"));
  EXPECT_EQ(form.StringGrid1->model()->rowCount(), 7);

  form.N2->trigger();
  EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("P1\tx1\ty1\r\n")));
  // A blank Y still gets its tab, so each copied line keeps three fields.
  EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("C\tXc\t\r\n")));
}

TEST_F(ListEditWindow, PastesTextAsOtherProgramsHandItOver) {
  TForm1& form = StartWithList(1);
  SetClipboard(u"A\tXa\tYa\nB\tXb\tYb");  // LF line ends, no line end after the last line
  // This paste starts at the first data row and overwrites it, then adds a second row for the
  // second line.
  form.N5->trigger();
  const GridTable& list = form.StringGrid1->table();
  ASSERT_EQ(list.DataRowCount(), 2);
  EXPECT_EQ(list.RowTexts(1), (GridTable::Row{u"A", u"Xa", u"Ya", u"", u"1"}));
  EXPECT_EQ(list.RowTexts(2), (GridTable::Row{u"B", u"Xb", u"Yb", u"", u"2"}));
}

TEST_F(ListEditWindow, KeysDeleteAndInsertRowsAndPasteTheBlockRepeatedly) {
  TForm1& form = StartWithList(5);
  form.show();
  form.StringGrid1->setFocus();
  form.StringGrid1->setCursor(2, 0);
  QTest::keyClick(form.StringGrid1, Qt::Key_Delete, Qt::ShiftModifier);
  const GridTable& list = form.StringGrid1->table();
  EXPECT_EQ(list.DataRowCount(), 4);
  // Deleting row 2 moves the later rows up, which puts P3 in its place.
  EXPECT_EQ(list.Cell(2, 0), u"P3");
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 2 / 4"));

  SetClipboard(u"A\r\nB\r\n");
  // Two lines pasted into four selected rows are repeated as A, B, A, B, so row 4 ends up with B.
  form.StringGrid1->setSelection({0, 1, 0, 4});
  QTest::keyClick(form.StringGrid1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(list.Cell(1, 0), u"A");
  EXPECT_EQ(list.Cell(4, 0), u"B");

  form.StringGrid4->table().SetCell(1, 0, u"A00");
  form.StringGrid4->Refresh();
  form.StringGrid4->setCursor(1, 0);
  QTest::keyClick(form.StringGrid4, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), QStringLiteral("A00\r\n"));
}

TEST_F(ListEditWindow, SortsTidiesAndClears) {
  TForm1& form = StartWithList(3);
  GridTable& list = form.StringGrid1->table();
  list.SetCell(1, 0, u"P10");
  // The list is now P10, P2, P2. Plain character order would keep P10 first; the sort must compare
  // the digits as a number to move it last.
  list.SetRow(3, list.RowTexts(2));
  form.N10->trigger();
  EXPECT_EQ(list.Cell(1, 0), u"P2");
  EXPECT_EQ(list.Cell(3, 0), u"P10");
  // Of the two equal P2 rows one is dropped, and column 4 must again match the position of the
  // rows that remain.
  form.N13->trigger();
  EXPECT_EQ(list.DataRowCount(), 2);
  EXPECT_EQ(list.Cell(2, 4), u"2");
  // Given some content first, so that the check for an empty list after clearing proves something.
  form.harvested.HarvestedTexts.resize(3);
  form.N17->trigger();
  EXPECT_EQ(list.RowTexts(1), (GridTable::Row{u"", u"", u"", u"", u"1"}));
  EXPECT_TRUE(form.harvested.HarvestedTexts.empty());
}

// Whatever shrinks or grows the list, the row indicator counts the rows it now has.
TEST_F(ListEditWindow, RowIndicatorFollowsEveryChangeOfTheRowCount) {
  TForm1& form = StartWithList(3001);
  form.show();
  // The model counts data rows only, so its row 1 is table row 2 and the indicator shows 2.
  QTest::mouseClick(form.StringGrid1->viewport(), Qt::LeftButton, {},
                    form.StringGrid1->visualRect(form.StringGrid1->model()->index(1, 0)).center());
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 2 / 3001"));
  form.N7->trigger();  // 表示データをすべてクリア
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 1 / 1"));

  SetClipboard(u"A\r\nB\r\nC\r\n");
  form.N5->trigger();  // 先頭セルから貼り付け
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 1 / 3"));
  GridTable& list = form.StringGrid1->table();
  // Makes the list A, A, C, so that tidying has one duplicate to remove.
  list.SetRow(2, list.RowTexts(1));
  form.N13->trigger();  // 同じ行データを整理
  EXPECT_EQ(list.DataRowCount(), 2);
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 1 / 2"));
  form.N10->trigger();  // sorting keeps the count and the text
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 1 / 2"));
}

TEST_F(ListEditWindow, ReadsSimaFilesAndBuildsRecordsInTheWindow) {
  TForm1& form = Start();
  const auto file = dir_ / "read.sim";
  std::ofstream(file, std::ios::binary)
      << "G00,01,,\r\nA00,\r\nA01,1,P1,-1234.567,5678.901,12.3,\r\nA99,\r\n";
  Host().answerFile = [&](bool save, const std::u16string&) -> std::optional<std::u16string> {
    return save ? (dir_ / "written").u16string() : file.u16string();
  };
  form.GroupBox2->setEnabled(true);
  form.Button9->click();
  EXPECT_FALSE(form.GroupBox2->isEnabled());
  // The file's first coordinate lands in column 2 and its second in column 1, each multiplied by
  // 1000: 5678.901 becomes 5678901.
  EXPECT_EQ(form.StringGrid1->table().RowTexts(1),
            (GridTable::Row{u"P1", u"5678901", u"-1234567", u"12300", u"1"}));
  EXPECT_EQ(form.StringGrid3->table().Cell(1, 3), u"-1234.567");
  EXPECT_TRUE(form.StringGrid3DrawCell(3, 1, false).rightAligned);
  EXPECT_FALSE(form.StringGrid4DrawCell(2, 1, false).rightAligned);

  // One point is not saved; a head too long for 32 bits is shown as an error.
  form.Button10->click();
  EXPECT_EQ(form.StringGrid4->table().Cell(2, 0), u"A01");
  form.Button11->click();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "written.sim"));
  form.Edit30->setText(QStringLiteral("P99999999999"));
  form.Button10->click();
  // A count of one also means that declining to save the single point raised no message.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(u"99999999999"), std::u16string::npos);
}

}  // namespace
}  // namespace kelvo
