// The " 面積 " tab: it follows the point list as rows change, warns of shapes that have no area,
// and its button draws the coordinate area table into the stand-in CAD at the picked corner.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "gui/area_tab.h"
#include "gui/form_fixture.h"
#include "platform/text_codec.h"
#include "standin/cad/standin_cad.h"

namespace kelvo {
namespace {

// 2A = 20.5 (7.25 - 6) + 25.25 (14 - 5) + 20 (6 - 7.25) + 12.125 (5 - 14) = 118.75
void FillParcel(TForm1& form) {
  GridTable& list = form.StringGrid1->table();
  // The heading and four points.
  list.SetRowCount(5);
  list.SetRow(1, {u"A-1", u"20.5", u"5", u"0", u"1"});
  list.SetRow(2, {u"A-2", u"25.25", u"7.25", u"0", u"2"});
  list.SetRow(3, {u"A-3", u"20", u"14", u"0", u"3"});
  list.SetRow(4, {u"境界", u"12.125", u"6", u"0", u"4"});
  // The rows went straight into the table, not through the grid's model as setData does, so the
  // grid has to be told.
  form.StringGrid1->Refresh();
}

QString Shown(const QLineEdit* edit) {
  return edit->text();
}

class AreaTabTest : public FormTest {};

TEST_F(AreaTabTest, ComesAfterTheSixTabsAndLeavesThemAsTheyAre) {
  TForm1& form = Start();
  ASSERT_GE(form.PageControl1->count(), 7);  // tabs of additions may follow
  const QStringList captions = {QStringLiteral(" メイン "),        QStringLiteral(" 作図設定 "),
                                QStringLiteral(" 取得, ID 設定 "), QStringLiteral(" TEXT "),
                                QStringLiteral(" SIMA/R "),        QStringLiteral(" SIMA/W "),
                                QStringLiteral(" 面積 ")};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(form.PageControl1->tabText(i), captions[i]);
  EXPECT_EQ(form.PageControl1->widget(6), form.TabSheet7);
}

TEST_F(AreaTabTest, FollowsTheListAsRowsChange) {
  TForm1& form = Start();
  FillParcel(form);
  AreaTab& tab = *form.TabSheet7;
  form.PageControl1->setCurrentWidget(&tab);
  EXPECT_EQ(Shown(tab.DoubleAreaEdit), QStringLiteral("118.75000"));
  EXPECT_EQ(Shown(tab.AreaEdit), QStringLiteral("59.375000"));
  // The area 59.375 is cut after two decimals, not rounded, which would give 59.38.
  EXPECT_EQ(Shown(tab.RegisteredAreaEdit), QStringLiteral("59.37"));
  EXPECT_EQ(tab.AreaGrid->model()->rowCount(), 4);
  // The product for A-1: its X times the next Y less the previous Y, 20.5 (7.25 - 6). The point
  // before the first is the last one, 境界.
  EXPECT_EQ(tab.AreaGrid->model()->index(0, 4).data().toString(), QStringLiteral("25.62500"));
  EXPECT_TRUE(tab.WarningLabel->text().isEmpty());

  // A cell typed in the list: X of A-3 from 20 to 21 adds 1 (6 - 7.25) = -1.25.
  QAbstractItemModel* list = form.StringGrid1->model();
  // The model does not count the heading, so its row 2 is the table's row 3, A-3; column 1 is X.
  ASSERT_TRUE(list->setData(list->index(2, 1), QStringLiteral("21"), Qt::EditRole));
  EXPECT_EQ(Shown(tab.DoubleAreaEdit), QStringLiteral("117.50000"));

  tab.OtherLandRadio->click();
  // Half of 117.5 is 58.75, and this kind of land drops the decimals altogether.
  EXPECT_EQ(Shown(tab.RegisteredAreaEdit), QStringLiteral("58"));

  // The plot range leaves two points: no area, and the tab says why.
  form.Edit31->setText(QStringLiteral("1-2"));
  EXPECT_TRUE(Shown(tab.DoubleAreaEdit).isEmpty());
  EXPECT_EQ(tab.WarningLabel->text(), QStringLiteral("測点が 3 点未満のため、面積を求められません"));
  form.Edit31->clear();
  // An empty range stands for the whole list, so the area returns without any change to the
  // points.
  EXPECT_EQ(Shown(tab.DoubleAreaEdit), QStringLiteral("117.50000"));

  ASSERT_TRUE(list->setData(list->index(1, 2), QStringLiteral("7,25"), Qt::EditRole));
  // The row is counted from 1 for the reader, so the model's row 1 is named as 2.
  EXPECT_EQ(tab.WarningLabel->text(), QStringLiteral("2 行目 (A-2) のY座標 '7,25' は数値ではありません"));
  EXPECT_TRUE(Shown(tab.AreaEdit).isEmpty());
  // One unreadable coordinate empties the whole table, as a sum without that point would be the
  // area of another shape.
  EXPECT_EQ(tab.AreaGrid->model()->rowCount(), 0);

  // Crossing sides are named, and the sums still shown.
  ASSERT_TRUE(list->setData(list->index(1, 2), QStringLiteral("7.25"), Qt::EditRole));
  // A-2 moves to (10, 7.25). At X 12.125 its side from A-1 then passes at Y 6.79, between 境界 at 6
  // and the side's other neighbour A-3 at 14, so the two sides cross.
  ASSERT_TRUE(list->setData(list->index(1, 1), QStringLiteral("10"), Qt::EditRole));
  EXPECT_EQ(tab.WarningLabel->text(),
            QStringLiteral("辺が交差しています (A-1 - A-2 と A-3 - 境界)。測点の順序を確かめてください"));
  EXPECT_FALSE(Shown(tab.AreaEdit).isEmpty());
  // While the list is edited, the faults appear in the tab's label and no message box interrupts
  // the typing.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AreaTabTest, TheButtonDrawsTheTableAtThePickedCorner) {
  standin::StandinCad cad{windows_, automation_};
  cad.Start();
  // The corner is prepared before the click, because the drawing asks for it while the click is
  // being handled.
  cad.user().PickPoint({100, 200, 0});
  TForm1& form = Start();
  FillParcel(form);
  form.PageControl1->setCurrentWidget(form.TabSheet7);
  QTest::mouseClick(form.TabSheet7->AreaTableButton, Qt::LeftButton);

  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  ASSERT_EQ(cad.user().prompts.size(), 1u);
  const auto lines = cad.drawing().ByKind(cadmodel::EntityKind::Line);
  ASSERT_EQ(lines.size(), 9u + 6u);
  // The first line starts exactly at the picked point, with no offset.
  EXPECT_EQ(lines[0]->start.x, 100);
  EXPECT_EQ(lines[0]->start.y, 200);
  std::vector<std::u16string> texts;
  for (const auto* text : cad.drawing().ByKind(cadmodel::EntityKind::Text)) texts.push_back(text->text);
  // The results are the last texts drawn, so they are looked up from the end, whatever the number
  // of texts for the points before them.
  EXPECT_EQ(texts.back(), u"59.37");
  EXPECT_EQ(texts[texts.size() - 5], u"118.75000");
}

TEST_F(AreaTabTest, TooFewPointsEndTheDrawingWithAMessage) {
  standin::StandinCad cad{windows_, automation_};
  // The CAD is running, so the message can only be about the points and not about a CAD that
  // cannot be reached.
  cad.Start();
  TForm1& form = Start();
  form.PageControl1->setCurrentWidget(form.TabSheet7);
  QTest::mouseClick(form.TabSheet7->AreaTableButton, Qt::LeftButton);
  // Pressing the button gives as a message the same words that the tab shows in its label.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], u"測点が 3 点未満のため、面積を求められません");
  EXPECT_TRUE(cad.drawing().ByKind(cadmodel::EntityKind::Line).empty());
}

}  // namespace
}  // namespace kelvo
