// A person's round trip through Kelvo's main window and the stand-in windows: the sample sheet is
// imported from the spreadsheet, plotted into the CAD as points with their names, and harvested
// back by a window selection drawn with the mouse in the CAD's window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "base/numbers.h"
#include "gui/form_fixture.h"
#include "standin/cad/standin_cad.h"
#include "standin/excel/standin_excel.h"
#include "viewers/cad_canvas.h"
#include "viewers/cad_viewer.h"
#include "viewers/sheet_viewer.h"

namespace kelvo {
namespace {

using standin::CadViewer;
using standin::SheetViewer;

struct SurveyPoint {
  double x, y, z;
};
using Points = std::map<std::u16string, SurveyPoint>;

class StandinWorkflowTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
    cadViewer = std::make_unique<CadViewer>(cad);
    sheetViewer = std::make_unique<SheetViewer>(excel);
    for (auto* viewer : {static_cast<QWidget*>(cadViewer.get()), static_cast<QWidget*>(sheetViewer.get())}) {
      viewer->resize(800, 600);
      viewer->show();
    }
    cadViewer->showMessage =
        sheetViewer->showMessage = [this](const QString& text) { viewerMessages << text; };
    ASSERT_TRUE(sheetViewer->OpenCsv(QStringLiteral(KELVO_SOURCE_DIR "/data/samples/points.csv")));
  }
  void TearDown() override {
    FormTest::TearDown();
    cadViewer.reset();
    sheetViewer.reset();
    EXPECT_TRUE(viewerMessages.isEmpty()) << viewerMessages.join(u'\n').toStdString();
  }

  // The rows of the point list: name, X, Y and Z read as numbers.
  static Points ListedPoints(const GridTable& list) {
    Points points;
    for (int r = 1; r < list.RowCount(); ++r)
      points[std::u16string(list.Cell(r, 0))] = {static_cast<double>(ReadReal(list.Cell(r, 1))),
                                                 static_cast<double>(ReadReal(list.Cell(r, 2))),
                                                 static_cast<double>(ReadReal(list.Cell(r, 3)))};
    return points;
  }

  // When the CAD next asks, the person drags a window over the whole view, `margin` pixels inside
  // its edges, and ends the selection with a right click; `meanwhile` looks on first.
  void SelectTheWholeViewWhenAsked(int margin, std::function<void()> meanwhile = {}) {
    QObject::connect(
        cadViewer.get(), &CadViewer::promptStarted, cadViewer.get(),
        [this, margin, meanwhile] {
          if (meanwhile) meanwhile();
          standin::CadCanvas* canvas = cadViewer->canvas();
          const QPoint topLeft(margin, margin);
          const QPoint bottomRight(canvas->width() - margin, canvas->height() - margin);
          QTest::mousePress(canvas, Qt::LeftButton, {}, topLeft);
          QTest::mouseMove(canvas, bottomRight);
          QTest::mouseRelease(canvas, Qt::LeftButton, {}, bottomRight);
          QTest::mouseClick(canvas, Qt::RightButton, {}, canvas->rect().center());
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  }

  standin::StandinCad cad{windows_, automation_};
  standin::StandinExcel excel{windows_, automation_};
  std::unique_ptr<CadViewer> cadViewer;
  std::unique_ptr<SheetViewer> sheetViewer;
  QStringList viewerMessages;
};

TEST_F(StandinWorkflowTest, SheetToDrawingAndBackByAWindowSelection) {
  TForm1& form = Start();
  form.show();
  form.CheckBox8->setChecked(true);  // Z座標: the sheet's column D travels too

  QTest::mouseClick(form.Button1, Qt::LeftButton);  // Excelから
  const Points imported = ListedPoints(form.StringGrid1->table());
  ASSERT_EQ(imported.size(), 8u);
  EXPECT_DOUBLE_EQ(imported.at(u"No.1").x, -34560.125);
  EXPECT_DOUBLE_EQ(imported.at(u"KBM-1").z, 20.5);

  // CADへ: points and their names, nothing else.
  form.CheckBox21->setChecked(false);
  form.CheckBox22->setChecked(true);
  form.CheckBox23->setChecked(true);
  form.CheckBox26->setChecked(false);
  form.CheckBox4->setChecked(false);
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  ASSERT_EQ(cad.drawing().ByKind(cadmodel::EntityKind::Point).size(), 8u);
  ASSERT_EQ(cad.drawing().ByKind(cadmodel::EntityKind::Text).size(), 8u);

  // CADから: the person frames everything from left to right and ends with a right click.
  form.CheckBox1->setChecked(false);
  form.CheckBox2->setChecked(true);
  form.CheckBox6->setChecked(false);
  form.CheckBox27->setChecked(false);
  form.CheckBox3->setChecked(true);
  form.UpDown6->setPosition(3);
  form.StringGrid1->table().SetRowCount(2);  // the list must come back from the drawing alone
  form.StringGrid1->table().ClearDataCells();
  form.StringGrid1->Refresh();
  cadViewer->ZoomExtents();
  bool asked = false;
  // The person acts once the CAD asks, with Kelvo waiting for the answer.
  SelectTheWholeViewWhenAsked(5, [&] {
    asked = cadViewer->isAsking();
    EXPECT_TRUE(form.isMinimized());  // Kelvo steps aside while the person picks in the CAD
  });
  QTest::mouseClick(form.Button4, Qt::LeftButton);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(form.isMinimized());

  const Points harvested = ListedPoints(form.StringGrid1->table());
  ASSERT_EQ(harvested.size(), imported.size());
  for (const auto& [name, p] : imported) {
    ASSERT_TRUE(harvested.count(name)) << QString::fromStdU16String(name).toStdString();
    const SurveyPoint& q = harvested.at(name);
    EXPECT_NEAR(q.x, p.x, 1e-9);
    EXPECT_NEAR(q.y, p.y, 1e-9);
    EXPECT_NEAR(q.z, p.z, 1e-9);
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StandinWorkflowTest, SimaFileWrittenAndReadBackThenDrawnAsATableAtAClickedCorner) {
  TForm1& form = Start();
  form.show();
  form.CheckBox8->setChecked(true);
  QTest::mouseClick(form.Button1, Qt::LeftButton);  // Excelから
  const Points imported = ListedPoints(form.StringGrid1->table());
  ASSERT_EQ(imported.size(), 8u);

  // SIMA/W: データ作成, 保存 (as they stand, neither scaled nor swapped; named P1, P2, ...)
  form.CheckBox14->setChecked(false);
  form.CheckBox15->setChecked(false);
  form.Edit30->setText(QStringLiteral("P1"));
  std::vector<SurveyPoint> inOrder;
  const GridTable& list = form.StringGrid1->table();
  for (int r = 1; r < list.RowCount(); ++r)
    inOrder.push_back({static_cast<double>(ReadReal(list.Cell(r, 1))),
                       static_cast<double>(ReadReal(list.Cell(r, 2))),
                       static_cast<double>(ReadReal(list.Cell(r, 3)))});
  form.Button10Click();
  std::filesystem::path sima = dir_ / "site.sim";
  Host().answerFile = [&](bool, const std::u16string&) { return std::optional(sima.u16string()); };
  form.Button11Click();
  ASSERT_TRUE(std::filesystem::exists(sima));

  // SIMA/R: 読み込み, into an emptied list
  form.StringGrid1->table().SetRowCount(2);
  form.StringGrid1->table().ClearDataCells();
  form.CheckBox13->setChecked(false);
  form.CheckBox12->setChecked(false);
  form.Button9Click();
  const Points read = ListedPoints(form.StringGrid1->table());
  ASSERT_EQ(read.size(), inOrder.size());
  for (size_t i = 0; i < inOrder.size(); ++i) {
    const std::u16string name = u"P" + FormatInt(static_cast<int64_t>(i + 1));
    ASSERT_TRUE(read.count(name)) << QString::fromStdU16String(name).toStdString();
    EXPECT_NEAR(read.at(name).x, inOrder[i].x, 1e-9);
    EXPECT_NEAR(read.at(name).y, inOrder[i].y, 1e-9);
    EXPECT_NEAR(read.at(name).z, inOrder[i].z, 1e-9);
  }

  // XY 作表: the person clicks the table's top-left corner in the CAD window.
  cadViewer->SetView({0, 0, 0}, 200);
  cadmodel::Point3 corner;
  QObject::connect(
      cadViewer.get(), &CadViewer::promptStarted, cadViewer.get(),
      [&] {
        standin::CadCanvas* canvas = cadViewer->canvas();
        const QPoint at = canvas->ToScreen({-40, 30, 0}).toPoint();
        corner = canvas->ToWorld(at);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  QTest::mouseClick(form.Button3, Qt::LeftButton);
  const auto lines = cad.drawing().ByKind(cadmodel::EntityKind::Line);
  ASSERT_FALSE(lines.empty());
  double left = lines[0]->start.x, top = lines[0]->start.y;
  for (const auto* line : lines) {
    left = std::min({left, line->start.x, line->end.x});
    top = std::max({top, line->start.y, line->end.y});
  }
  EXPECT_NEAR(left, corner.x, 1e-6);
  EXPECT_NEAR(top, corner.y, 1e-6);
  EXPECT_GE(cad.drawing().ByKind(cadmodel::EntityKind::Text).size(), 8u * 3);
  EXPECT_TRUE(messages_.empty());
}

// The second workflow of the README on the shipped sample drawing (drawn in metres), from a first
// start: a window selection in the CAD, "データ作成" and "保存" on the SIMA/W tab. With 1/1000
// checked, as on a first start, every digit of the list reaches the file divided by 1000; with it
// unchecked, as the README says a drawing in metres needs, the file holds the drawing's metres.
TEST_F(StandinWorkflowTest, TheSampleDrawingBecomesASimaFile) {
  ASSERT_TRUE(cadViewer->OpenDrawing(QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf")));
  TForm1& form = Start();
  form.show();
  ASSERT_TRUE(form.CheckBox14->isChecked());  // 1/1000
  ASSERT_TRUE(form.CheckBox15->isChecked());  // X-Y 反転
  cadViewer->ZoomExtents();
  SelectTheWholeViewWhenAsked(5);
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // CADから
  // Each surveyed point twice: its POINT and the centre of its circle (at elevation 0).
  const GridTable& list = form.StringGrid1->table();
  ASSERT_EQ(list.DataRowCount(), 16);
  EXPECT_EQ(list.RowTexts(3), (GridTable::Row{u"No.1", u"-34560.125", u"12350.250", u"20.812", u"3"}));

  auto saved = [&](const char* name) {
    QTest::mouseClick(form.Button10, Qt::LeftButton);  // データ作成
    const std::filesystem::path sima = dir_ / name;
    Host().answerFile = [&](bool, const std::u16string&) { return std::optional(sima.u16string()); };
    QTest::mouseClick(form.Button11, Qt::LeftButton);  // 保存
    std::ifstream in(sima, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  const std::string firstStart = saved("first.sim");
  EXPECT_NE(firstStart.find("A01,    3,A3,12.35025,-34.560125,0.020812,\r\n"), std::string::npos)
      << firstStart;
  EXPECT_NE(firstStart.find("A01,   15,A15,12.3952,-34.5905,0.000,\r\n"), std::string::npos) << firstStart;

  form.CheckBox14->setChecked(false);
  const std::string metres = saved("metres.sim");
  EXPECT_NE(metres.find("A01,    3,A3,12350.250,-34560.125,20.812,\r\n"), std::string::npos) << metres;
  EXPECT_EQ(std::count(metres.begin(), metres.end(), '\n'), 2 + 1 + 16 + 1);
  EXPECT_TRUE(messages_.empty());
}

// The README's second workflow on the shipped drawing, from the first-start settings: the sample
// marks each station with a POINT (at its height) and a circle (drawn flat), so with both kinds
// ticked every station is listed twice; unticking CIRCLE, as the README says, lists it once.
// SIMA/W then names the points after the head in "測点名" (A1, A2, ...).
TEST_F(StandinWorkflowTest, DrawingToSimaOnTheShippedSampleListsEachStationOnce) {
  ASSERT_TRUE(cadViewer->OpenDrawing(QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf")));
  TForm1& form = Start();
  form.show();
  cadViewer->ZoomExtents();
  SelectTheWholeViewWhenAsked(2);
  form.Button4->click();  // CADから
  ASSERT_TRUE(form.GroupBox2->isEnabled());
  EXPECT_TRUE(form.CheckBox2->isChecked());  // POINT
  EXPECT_TRUE(form.CheckBox6->isChecked());  // CIRCLE
  EXPECT_EQ(form.StringGrid1->table().DataRowCount(), 16);

  Click(form.CheckBox6);  // CIRCLE unticked: the list is built again from the same harvest
  const Points listed = ListedPoints(form.StringGrid1->table());
  ASSERT_EQ(form.StringGrid1->table().DataRowCount(), 8);
  ASSERT_EQ(listed.size(), 8u);
  EXPECT_DOUBLE_EQ(listed.at(u"No.1").x, -34560.125);
  EXPECT_DOUBLE_EQ(listed.at(u"No.1").z, 20.812);
  EXPECT_DOUBLE_EQ(listed.at(u"KBM-1").y, 12330.0);

  // SIMA/W: the list holds metres, so "1/1000" is unticked; "X-Y 反転" stays as it starts.
  form.PageControl1->setCurrentWidget(form.TabSheet6);
  if (form.CheckBox14->isChecked()) Click(form.CheckBox14);
  form.Button10->click();  // データ作成
  const GridTable& records = form.StringGrid4->table();
  ASSERT_EQ(records.DataRowCount(), 10);
  const GridTable& list = form.StringGrid1->table();
  for (int r = 1; r <= 8; ++r) {
    EXPECT_EQ(records.Cell(r + 1, 2), u"A" + FormatInt(r));
    EXPECT_EQ(records.Cell(r + 1, 3), list.Cell(r, form.CheckBox15->isChecked() ? 2 : 1));
    EXPECT_EQ(records.Cell(r + 1, 5), list.Cell(r, 3));
  }
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace kelvo
