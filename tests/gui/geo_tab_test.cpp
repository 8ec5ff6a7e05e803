// The latitude and longitude tab over the real window: where it sits, what it shows, the north
// column that follows "X-Y 反転" until chosen, its buttons and its settings.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include "form_fixture.h"
#include "gui/geo_tab.h"

namespace kelvo {
namespace {

using GeoTabTest = FormTest;

QString Cell(const GeoTab& tab, int row, int col) {
  return tab.GeoGrid->model()->index(row, col).data().toString();
}

// The table's row count includes the heading row, hence the + 1: two rows give a count of 3 and
// land in rows 1 and 2. Refresh comes last, since it is what passes the change on to the view and
// to the tab that follows the list.
void SetList(TForm1& f, const std::vector<GridTable::Row>& rows) {
  GridTable& list = f.StringGrid1->table();
  list.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r) list.SetRow(static_cast<int>(r) + 1, rows[r]);
  f.StringGrid1->Refresh();
}

TEST_F(GeoTabTest, FollowsTheAreaTabAndLeavesTheOthersAsTheyAre) {
  TForm1& f = Start();
  ASSERT_EQ(f.PageControl1->count(), 8);
  EXPECT_EQ(f.PageControl1->tabText(6), QStringLiteral(" 面積 "));
  EXPECT_EQ(f.PageControl1->tabText(7), QStringLiteral(" 緯度経度 "));
  // Tab indexes count from 0 and the sheet's name from 1.
  EXPECT_EQ(f.PageControl1->widget(7), f.TabSheet8);
  EXPECT_EQ(f.TabSheet8->KmlButton->text(), QStringLiteral("KML 保存"));
  EXPECT_EQ(f.TabSheet8->GeoJsonButton->text(), QStringLiteral("GeoJSON 保存"));
  // No zone at a first start: nothing converted, and the tab says why.
  f.PageControl1->setCurrentWidget(f.TabSheet8);
  EXPECT_EQ(f.TabSheet8->zone(), 0);
  EXPECT_EQ(f.TabSheet8->GeoGrid->model()->rowCount(), 0);
  EXPECT_EQ(f.TabSheet8->NoteLabel->text(), QStringLiteral("系を選んでください"));
}

TEST_F(GeoTabTest, ShowsEachRowAsTheAuthorityDoesAndWhyARowIsRefused) {
  TForm1& f = Start();
  // The second row is the first one in millimetres: 22916243.6 / 1000 = 22916.2436. Only its
  // magnitude can cause the refusal.
  SetList(
      f, {{u"P", u"22916.2436", u"11543.6883", u"", u"1"}, {u"mm", u"22916243.6", u"11543688.3", u"", u"2"}});
  f.PageControl1->setCurrentWidget(f.TabSheet8);
  // The combo's index is the zone number itself, because entry 0 stands for no zone.
  f.TabSheet8->ZoneCombo->setCurrentIndex(9);
  EXPECT_EQ(f.TabSheet8->ZoneCombo->currentText(), QStringLiteral("第 IX 系 (EPSG:6677)"));
  const GeoTab& tab = *f.TabSheet8;
  ASSERT_EQ(tab.GeoGrid->model()->rowCount(), 2);
  EXPECT_EQ(Cell(tab, 0, 1), QStringLiteral("36°06′13.58925″"));
  EXPECT_EQ(Cell(tab, 0, 2), QStringLiteral("140°05′16.27815″"));
  // The same latitude in degrees: 36 + 6/60 + 13.58925/3600 = 36.10377479, equal to the cell above
  // within the rounding of its seconds.
  EXPECT_EQ(Cell(tab, 0, 3), QStringLiteral("36.1037747915"));
  // The angle is under one degree, so the sign has to be written in front of a zero.
  EXPECT_EQ(Cell(tab, 0, 5), QStringLiteral("-0°08′59.92″"));
  EXPECT_EQ(Cell(tab, 0, 6), QStringLiteral("0.99990647"));
  EXPECT_TRUE(Cell(tab, 0, 7).isEmpty());
  EXPECT_TRUE(Cell(tab, 1, 1).isEmpty());
  EXPECT_TRUE(Cell(tab, 1, 7).contains(QStringLiteral("ミリメートル")));
  EXPECT_EQ(tab.NoteLabel->text(), QStringLiteral("1 行は換算できません（備考）"));

  // The list edited: the tab follows.
  f.StringGrid1->table().SetCell(2, 1, u"22926.2436");
  // Row 2 of the list is row 1 of the tab's model, which has no heading row.
  f.StringGrid1->table().SetCell(2, 2, u"11543.6883");
  f.StringGrid1->Refresh();
  EXPECT_FALSE(Cell(tab, 1, 1).isEmpty());
}

TEST_F(GeoTabTest, NorthFollowsTheSimaSwapUntilTheUserChooses) {
  TForm1& f = Start();
  GeoTab& tab = *f.TabSheet8;
  EXPECT_TRUE(f.CheckBox15->isChecked());
  EXPECT_EQ(tab.north(), NorthColumn::Y);
  Click(f.CheckBox15);
  EXPECT_EQ(tab.north(), NorthColumn::X);
  // A radio button takes a click only on its circle and caption, so the point lies near the left
  // edge; the centre of a wide control could miss both.
  QTest::mouseClick(tab.NorthYRadio, Qt::LeftButton, {}, QPoint(8, tab.NorthYRadio->height() / 2));
  EXPECT_EQ(tab.north(), NorthColumn::Y);
  // CheckBox15 was cleared above, so these two clicks tick it and clear it again. Cleared, it
  // would give X if it still had a say, so Y below proves that the choice holds.
  Click(f.CheckBox15);
  Click(f.CheckBox15);
  EXPECT_EQ(tab.north(), NorthColumn::Y);  // chosen: "X-Y 反転" no longer moves it
  tab.ZoneCombo->setCurrentIndex(13);
  Stop();
  const std::string saved = SettingsText();
  EXPECT_NE(saved.find("[Geo]\r\nZone=13\r\nNorth=Y\r\n"), std::string::npos) << saved;

  // f and tab refer to the first window, so the second is reached through form_.
  Start();
  EXPECT_EQ(form_->TabSheet8->zone(), 13);
  EXPECT_EQ(form_->TabSheet8->north(), NorthColumn::Y);
}

TEST_F(GeoTabTest, TurnsAPastedListIntoThePointListOrSaysWhichLines) {
  TForm1& f = Start();
  GeoTab& tab = *f.TabSheet8;
  tab.ZoneCombo->setCurrentIndex(9);
  // Two notations of one place, with tabs and with commas: 140 + 5/60 + 16.27815/3600 =
  // 140.0878550417. K2 has no height, so its Z stays empty.
  tab.LatLonEdit->setPlainText(
      QStringLiteral("K1\t36°06′13.58925″\t140°05′16.27815″\t25.1\nK2,36度06分13.58925秒,140.0878550417"));
  tab.ToListButton->click();
  const GridTable& list = f.StringGrid1->table();
  ASSERT_EQ(list.DataRowCount(), 2);
  // Y is the north column on a first start, so the northing 11543.6883 goes to Y and the easting
  // to X.
  EXPECT_EQ(list.RowTexts(1), (GridTable::Row{u"K1", u"22916.2436", u"11543.6883", u"25.1", u"1"}));
  EXPECT_EQ(list.RowTexts(2), (GridTable::Row{u"K2", u"22916.2436", u"11543.6883", u"", u"2"}));
  EXPECT_TRUE(messages_.empty());

  // A latitude of 140.1 is beyond 90 degrees, so the line is refused and must not touch the list.
  tab.LatLonEdit->setPlainText(QStringLiteral("K9,140.1,36.1"));
  tab.ToListButton->click();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(u"1 行 (K9)"), std::u16string::npos);
  EXPECT_EQ(list.RowTexts(1)[0], u"K1");  // the list as it was
}

TEST_F(GeoTabTest, SavesTheListAndThePlotRangeAsAMapFile) {
  TForm1& f = Start();
  // A right triangle with two sides of 10, so its area is 10 * 10 / 2 = 50, the figure looked for
  // in the file.
  SetList(f, {{u"A1", u"22916.2436", u"11543.6883", u"", u"1"},
              {u"A2", u"22926.2436", u"11543.6883", u"", u"2"},
              {u"A3", u"22926.2436", u"11533.6883", u"", u"3"}});
  f.Edit31->setText(QStringLiteral("1-3"));
  f.TabSheet8->ZoneCombo->setCurrentIndex(9);
  const std::filesystem::path file = dir_ / "lot";
  Host().answerFile = [&](bool save, const std::u16string& filter) -> std::optional<std::u16string> {
    EXPECT_TRUE(save);
    EXPECT_EQ(filter, u"*.geojson|*.geojson|*.json|*.json");
    return file.u16string();
  };
  f.TabSheet8->GeoJsonButton->click();
  EXPECT_TRUE(messages_.empty());
  std::ifstream in(dir_ / "lot.geojson", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("\"Polygon\""), std::string::npos);
  EXPECT_NE(text.find("\"面積\":50.000000000"), std::string::npos);
  EXPECT_EQ(f.StatusBar1->text(), QStringLiteral(" 保存しました: lot.geojson"));
}

}  // namespace
}  // namespace kelvo
