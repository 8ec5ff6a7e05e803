// Ctrl+Z and Ctrl+Y take the point list's changes back and forth in the window, the status bar
// naming each; an edit with the focus keeps the keys for its own text.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "form_fixture.h"
#include "listedit/list_history.h"

namespace kelvo {
namespace {

class ListHistoryWindow : public FormTest {
 protected:
  TForm1& StartShown() {
    TForm1& f = Start();
    f.show();
    QApplication::setActiveWindow(&f);
    f.StringGrid1->setFocus();
    GridTable& list = f.StringGrid1->table();
    list.SetRowCount(4);
    list.SetRow(1, {u"P10", u"-34560.125", u"12350.250", u"", u"1"});
    list.SetRow(2, {u"P2", u"-34540.330", u"12352.100", u"", u"2"});
    list.SetRow(3, {u"P1", u"-34535.870", u"12380.640", u"", u"3"});
    f.StringGrid1->Refresh();
    return f;
  }
  static std::vector<GridTable::Row> Rows(const TForm1& f) {
    std::vector<GridTable::Row> rows;
    for (int r = 1; r < f.StringGrid1->table().RowCount(); ++r)
      rows.push_back(f.StringGrid1->table().RowTexts(r));
    return rows;
  }
  static void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key, Qt::ControlModifier); }
  static QString Status(const char16_t* words, const char16_t* name = u"") {
    return QString::fromStdU16String(std::u16string(words) + name);
  }
};

TEST_F(ListHistoryWindow, UndoesAndRedoesTheMenusCommandsAndCellEdits) {
  TForm1& f = StartShown();
  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kNothingToUndoStatus));  // the start-up's own filling is no step

  const auto start = Rows(f);
  f.N10->trigger();  // 測点名でソート
  const auto sorted = Rows(f);
  ASSERT_NE(sorted, start);
  f.N7->trigger();  // 表示データをすべてクリア: it asks nothing, so it is one key away from undone
  ASSERT_EQ(f.StringGrid1->table().DataRowCount(), 1);

  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"クリア"));
  EXPECT_EQ(Rows(f), sorted);
  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"並べ替え"));
  EXPECT_EQ(Rows(f), start);
  Key(f.StringGrid1, Qt::Key_Y);
  EXPECT_EQ(f.StatusBar1->text(), Status(kRedoneStatus, u"並べ替え"));
  EXPECT_EQ(Rows(f), sorted);

  // A cell edited in place, as the grid's editor writes it.
  QAbstractItemModel* model = f.StringGrid1->model();
  ASSERT_TRUE(model->setData(model->index(0, 1), QStringLiteral("1.5"), Qt::EditRole));
  EXPECT_EQ(f.StringGrid1->table().Cell(1, 1), u"1.5");
  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"セルの編集"));
  EXPECT_EQ(Rows(f), sorted);
  Key(f.StringGrid1, Qt::Key_Y);
  Key(f.StringGrid1, Qt::Key_Y);
  EXPECT_EQ(f.StatusBar1->text(), Status(kNothingToRedoStatus));
  EXPECT_EQ(f.StringGrid1->table().Cell(1, 1), u"1.5");
}

TEST_F(ListHistoryWindow, TheGridsKeysAreStepsAndAnEditKeepsCtrlZForItsText) {
  TForm1& f = StartShown();
  const auto start = Rows(f);
  f.StringGrid1->setCursor(2, 0);
  QTest::keyClick(f.StringGrid1, Qt::Key_Delete, Qt::ShiftModifier);  // the row goes
  ASSERT_EQ(f.StringGrid1->table().DataRowCount(), 2);
  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"行の削除"));
  EXPECT_EQ(Rows(f), start);

  f.Edit31->setFocus();
  QTest::keyClicks(f.Edit31, QStringLiteral("1-2"));
  Key(f.Edit31, Qt::Key_Z);
  EXPECT_TRUE(f.Edit31->text().isEmpty());
  EXPECT_EQ(Rows(f), start);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"行の削除"));  // the list's history untouched
}

// A list read from a SIMA file replaces the one there was; the key brings that one back.
TEST_F(ListHistoryWindow, ASimaReadIsUndoneWhole) {
  TForm1& f = StartShown();
  const auto start = Rows(f);
  const std::u16string file =
      (std::filesystem::path(KELVO_TEST_DATA) / "sima" / "points_cp932.sim").u16string();
  Host().answerFile = [&](bool, const std::u16string&) { return std::optional(file); };
  f.Button9->click();
  ASSERT_NE(Rows(f), start);
  Key(f.StringGrid1, Qt::Key_Z);
  EXPECT_EQ(f.StatusBar1->text(), Status(kUndoneStatus, u"SIMA 読み込み"));
  EXPECT_EQ(Rows(f), start);
}

}  // namespace
}  // namespace kelvo
