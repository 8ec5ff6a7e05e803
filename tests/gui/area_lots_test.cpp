// The lots of a SIMA file on the " 面積 " tab: listed beside the area's controls, each shown and
// drawn as the list is, an incomplete one in red; the plot range made a lot that SIMA/W writes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <iterator>

#include "gui/area_tab.h"
#include "gui/form_fixture.h"
#include "gui/lot_name_dialog.h"
#include "listedit/list_history.h"
#include "platform/text_codec.h"
#include "standin/cad/standin_cad.h"

namespace kelvo {
namespace {

class AreaLotsTest : public FormTest {
 protected:
  // The fixture's lots read through "読み込み", the file's metres kept as they are.
  TForm1& StartWithLots() {
    TForm1& form = Start();
    form.CheckBox12->setChecked(false);
    form.CheckBox13->setChecked(false);
    const std::u16string file = std::u16string(u"" KELVO_TEST_DATA) + u"/sima/lots_cp932.sim";
    Host().answerFile = [file](bool, const std::u16string&) { return std::optional(file); };
    form.Button9->click();
    form.PageControl1->setCurrentWidget(form.TabSheet7);
    return form;
  }
};

TEST_F(AreaLotsTest, ListsTheLotsReadAndShowsTheOneChosen) {
  TForm1& form = StartWithLots();
  AreaTab& tab = *form.TabSheet7;
  ASSERT_EQ(tab.LotCombo->count(), 9);
  EXPECT_EQ(tab.LotCombo->itemText(0), QStringLiteral("座標リスト（プロット範囲）"));
  EXPECT_EQ(tab.LotCombo->itemText(8), QStringLiteral("8 ﾔﾏﾀﾞ"));

  tab.LotCombo->setCurrentIndex(1);  // 45-1: K1 M3 C M1
  EXPECT_EQ(tab.AreaEdit->text(), QStringLiteral("141.9843750"));
  EXPECT_EQ(tab.RegisteredAreaEdit->text(), QStringLiteral("141.98"));
  ASSERT_EQ(tab.AreaGrid->model()->rowCount(), 4);
  EXPECT_EQ(tab.AreaGrid->model()->index(1, 0).data().toString(), QStringLiteral("M3"));
  EXPECT_TRUE(tab.WarningLabel->text().isEmpty());

  // The switches of SIMA/R hold for the lots as for the list: ×1000 makes millimetres.
  form.CheckBox13->click();
  EXPECT_EQ(tab.AreaEdit->text(), QStringLiteral("141984375.0"));
  form.CheckBox13->click();

  // The incomplete lot: in red, its missing corner named, no area.
  tab.LotCombo->setCurrentIndex(7);
  EXPECT_EQ(tab.LotCombo->itemText(7), QStringLiteral("7 46-2（点が欠けています）"));
  EXPECT_EQ(tab.LotCombo->itemData(7, Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));
  EXPECT_TRUE(tab.LotCombo->styleSheet().contains(QStringLiteral("192, 0, 0")));
  EXPECT_EQ(tab.WarningLabel->text(), QStringLiteral("7 46-2 の点 P99 がありません"));
  EXPECT_TRUE(tab.AreaEdit->text().isEmpty());

  // A file read anew: the point list is shown, not the lot of another file at the same place.
  form.Button9->click();
  EXPECT_EQ(tab.chosenLot(), -1);
  EXPECT_TRUE(tab.LotCombo->styleSheet().isEmpty());
  EXPECT_EQ(tab.AreaGrid->model()->rowCount(), 46);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AreaLotsTest, TheButtonDrawsTheChosenLotsTableAndRefusesAnIncompleteOne) {
  standin::StandinCad cad{windows_, automation_};
  cad.Start();
  cad.user().PickPoint({0, 0, 0});
  TForm1& form = StartWithLots();
  form.TabSheet7->LotCombo->setCurrentIndex(8);  // ﾔﾏﾀﾞ, 72.5 m²
  QTest::mouseClick(form.TabSheet7->AreaTableButton, Qt::LeftButton);
  ASSERT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  std::vector<std::u16string> texts;
  for (const auto* text : cad.drawing().ByKind(cadmodel::EntityKind::Text)) texts.push_back(text->text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), u"72.50");
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"ｶﾄﾞ3"), texts.end());

  const size_t drawn = cad.drawing().ByKind(cadmodel::EntityKind::Line).size();
  form.TabSheet7->LotCombo->setCurrentIndex(7);
  QTest::mouseClick(form.TabSheet7->AreaTableButton, Qt::LeftButton);
  EXPECT_EQ(messages_, std::vector<std::u16string>{u"7 46-2 の点 P99 がありません"});
  EXPECT_EQ(cad.drawing().ByKind(cadmodel::EntityKind::Line).size(), drawn);
}

// "CADへ" draws the lot chosen when its kind is checked, and only then.
TEST_F(AreaLotsTest, CadDrawsTheChosenLotAsAClosedPolylineWithItsName) {
  standin::StandinCad cad{windows_, automation_};
  cad.Start();
  TForm1& form = StartWithLots();
  form.TabSheet7->LotCombo->setCurrentIndex(1);  // 45-1: (0, 0) (9.75, 0) (9.75, 15) (0, 14.125)
  const auto rings = [&] {
    std::vector<const cadmodel::Entity*> closed;
    for (const auto* polyline : cad.drawing().ByKind(cadmodel::EntityKind::Polyline2d))
      if (polyline->closed) closed.push_back(polyline);
    return closed;
  };
  form.Button2->click();
  EXPECT_TRUE(rings().empty()) << "off unless chosen";
  const size_t textsBefore = cad.drawing().ByKind(cadmodel::EntityKind::Text).size();

  ASSERT_FALSE(form.LotCheckBox->isChecked());
  Click(form.LotCheckBox);
  form.Button2->click();
  ASSERT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  ASSERT_EQ(rings().size(), 1u);
  const cadmodel::Entity& ring = *rings()[0];
  ASSERT_EQ(ring.vertices.size(), 4u);
  EXPECT_EQ(ring.vertices[2].at.x, 9.75);
  EXPECT_EQ(ring.vertices[2].at.y, 15);
  EXPECT_EQ(ring.layer, form.Edit2->text().toStdU16String());
  const auto texts = cad.drawing().ByKind(cadmodel::EntityKind::Text);
  ASSERT_EQ(texts.size(), 2 * textsBefore + 1);
  EXPECT_EQ(texts.back()->text, u"45-1");
  // The centroid of the trapezoid: (4.92382, 7.28344).
  EXPECT_NEAR(texts.back()->end.x, 4.9238197, 1e-6);
  EXPECT_NEAR(texts.back()->end.y, 7.2834406, 1e-6);

  // An incomplete lot is refused before the CAD is spoken to.
  form.TabSheet7->LotCombo->setCurrentIndex(7);
  form.Button2->click();
  EXPECT_EQ(messages_, std::vector<std::u16string>{u"7 46-2 の点 P99 がありません"});
  EXPECT_EQ(rings().size(), 1u);
}

TEST_F(AreaLotsTest, ThePlotRangeBecomesALotThatSimaWWrites) {
  TForm1& form = Start();
  GridTable& list = form.StringGrid1->table();
  list.SetRowCount(5);
  list.SetRow(1, {u"A-1", u"20500", u"5000", u"0", u"1"});
  list.SetRow(2, {u"A-2", u"25250", u"7250", u"0", u"2"});
  list.SetRow(3, {u"A-3", u"20000", u"14000", u"0", u"3"});
  list.SetRow(4, {u"境界", u"12125", u"6000", u"0", u"4"});
  form.StringGrid1->Refresh();
  form.Edit31->setText(QStringLiteral("1-3"));
  form.PageControl1->setCurrentWidget(form.TabSheet7);

  int asked = 0;
  Host().runDialog = [&](QDialog& dialog) {
    ++asked;
    auto& names = dynamic_cast<LotNameDialog&>(dialog);
    names.NumberEdit->setText(QStringLiteral("12"));
    names.NameEdit->setText(QStringLiteral("45-6"));
    return static_cast<int>(QDialog::Accepted);
  };
  form.TabSheet7->AddLotButton->click();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(form.TabSheet7->LotCombo->count(), 2);
  EXPECT_EQ(form.TabSheet7->LotCombo->currentText(), QStringLiteral("12 45-6"));
  // in millimetres: 2A = 20500 (7250 - 14000) + 25250 (14000 - 5000) + 20000 (5000 - 7250)
  EXPECT_EQ(form.TabSheet7->DoubleAreaEdit->text(), QStringLiteral("43875000"));
  EXPECT_EQ(form.TabSheet7->AreaGrid->model()->index(2, 0).data().toString(), QStringLiteral("A-3"));

  form.Button10->click();
  const auto saved = dir_ / "lot.sim";
  Host().answerFile = [&](bool, const std::u16string&) { return std::optional(saved.u16string()); };
  form.Button11->click();
  EXPECT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  std::ifstream in(saved, std::ios::binary);
  const std::u16string text = DecodeAnsi(std::string{std::istreambuf_iterator<char>(in), {}});
  EXPECT_NE(text.find(u"A99,\r\nD00,12,45-6,\r\nB01,    1,A1,\r\nB01,    2,A2,\r\nB01,    3,A3,\r\nD99,\r\n"),
            std::u16string::npos)
      << ToUtf8(text);
}

// A lot is no change of the point list: the step that Ctrl+Z takes back after one is made is the
// read before it, which brings back the list there was.
TEST_F(AreaLotsTest, MakingALotIsNoStepOfTheListsHistory) {
  TForm1& form = Start();
  GridTable& list = form.StringGrid1->table();
  const auto rows = [&list] {
    std::vector<GridTable::Row> texts;
    for (int r = 0; r < list.RowCount(); ++r) texts.push_back(list.RowTexts(r));
    return texts;
  };
  const auto before = rows();
  form.CheckBox12->setChecked(false);
  form.CheckBox13->setChecked(false);
  const std::u16string file = std::u16string(u"" KELVO_TEST_DATA) + u"/sima/lots_cp932.sim";
  Host().answerFile = [file](bool, const std::u16string&) { return std::optional(file); };
  form.Button9->click();
  form.PageControl1->setCurrentWidget(form.TabSheet7);
  const auto read = rows();
  ASSERT_NE(read, before);
  const int lots = form.TabSheet7->LotCombo->count();

  form.Edit31->setText(QStringLiteral("1-3"));
  Host().runDialog = [](QDialog& dialog) {
    dynamic_cast<LotNameDialog&>(dialog).NameEdit->setText(QStringLiteral("45-7"));
    return static_cast<int>(QDialog::Accepted);
  };
  form.TabSheet7->AddLotButton->click();
  ASSERT_EQ(form.TabSheet7->LotCombo->count(), lots + 1);
  EXPECT_EQ(rows(), read);

  form.UndoListChange();
  EXPECT_EQ(form.StatusBar1->text().toStdU16String(), std::u16string(kUndoneStatus) + u"SIMA 読み込み");
  EXPECT_EQ(rows(), before);
}

TEST_F(AreaLotsTest, TooFewPointsForALotAskNothing) {
  TForm1& form = Start();
  form.PageControl1->setCurrentWidget(form.TabSheet7);
  form.TabSheet7->AddLotButton->click();  // the fixture fails any dialog shown
  EXPECT_EQ(messages_, std::vector<std::u16string>{u"測点が 3 点未満のため、画地にできません"});
  EXPECT_EQ(form.TabSheet7->LotCombo->count(), 1);
}

}  // namespace
}  // namespace kelvo
