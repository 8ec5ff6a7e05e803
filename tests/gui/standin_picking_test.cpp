// Kelvo's buttons that ask the person to point at something in the CAD, played with the mouse in
// the stand-in CAD's window: the ID loop with the intersection snap, the layer pick and the pan.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "base/numbers.h"
#include "gui/form_fixture.h"
#include "standin/cad/standin_cad.h"
#include "viewers/cad_canvas.h"
#include "viewers/cad_viewer.h"

namespace kelvo {
namespace {

using cadmodel::Entity;
using standin::CadViewer;

class StandinPickingTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
    viewer = std::make_unique<CadViewer>(cad);
    viewer->resize(800, 600);
    viewer->show();
    viewer->SetView({50, 50, 0}, 100);
  }
  void TearDown() override {
    FormTest::TearDown();
    viewer.reset();
  }

  QPoint At(double x, double y) { return viewer->canvas()->ToScreen({x, y, 0}).toPoint(); }
  // What the person does at each of the CAD's next questions, one step a question.
  void OnEachQuestion(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    QObject::connect(
        viewer.get(), &CadViewer::promptStarted, viewer.get(),
        [this] {
          if (next_ < steps_.size()) steps_[next_++]();
        },
        Qt::QueuedConnection);
  }
  void Click(QPoint at) { QTest::mouseClick(viewer->canvas(), Qt::LeftButton, {}, at); }

  standin::StandinCad cad{windows_, automation_};
  std::unique_ptr<CadViewer> viewer;
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

TEST_F(StandinPickingTest, IdPicksIntersectionsUntilThePersonPressesEscape) {
  cad.drawing().Add(Entity::Line({0, 0, 0}, {100, 100, 0}));
  cad.drawing().Add(Entity::Line({0, 100, 0}, {100, 0, 0}));
  cad.drawing().Add(Entity::Line({0, 20, 0}, {100, 20, 0}));
  TForm1& form = Start();
  form.show();
  ASSERT_TRUE(form.CheckBox16->isChecked());  // ID (INT)
  form.UpDown7->setPosition(3);
  form.Edit33->setText(QStringLiteral("P-1"));

  OnEachQuestion({
      [&] { Click(At(51, 50.5)); },                                // near the crossing at (50, 50)
      [&] { Click(At(20.5, 21)); },                                // near (20, 20)
      [&] { QTest::keyClick(viewer->canvas(), Qt::Key_Escape); },  // done
  });
  QTest::mouseClick(form.Button12, Qt::LeftButton);

  const GridTable& list = form.StringGrid1->table();
  ASSERT_EQ(list.RowCount(), 3);
  EXPECT_EQ(list.Cell(1, 0), u"P-1");
  EXPECT_EQ(list.Cell(1, 1), u"50.000");
  EXPECT_EQ(list.Cell(1, 2), u"50.000");
  EXPECT_EQ(list.Cell(2, 0), u"P-2");
  EXPECT_EQ(list.Cell(2, 1), u"20.000");
  EXPECT_EQ(list.Cell(2, 2), u"20.000");
  EXPECT_EQ(form.Edit33->text(), QStringLiteral("P-3"));
  EXPECT_FALSE(form.isMinimized());
}

TEST_F(StandinPickingTest, TheLayerPickTakesTheLayerOfTheClickedText) {
  cad.drawing().AddLayer(u"点名");
  cad.drawing().Add(Entity::Text(u"No.1", {30, 30, 0}, 3, u"点名"));
  TForm1& form = Start();
  form.show();
  OnEachQuestion({[&] { Click(At(31, 31)); }});
  form.SpeedButton2Click();  // 画層取得, on the tab of the picking options
  EXPECT_EQ(form.Edit29->text(), QStringLiteral("点名"));
}

TEST_F(StandinPickingTest, PanCentresTheCadWindowOnTheCurrentRow) {
  TForm1& form = Start();
  form.show();
  GridTable& list = form.StringGrid1->table();
  list.SetCell(1, 0, u"No.1");
  list.SetCell(1, 1, u"-34560.125");
  list.SetCell(1, 2, u"12350.25");
  form.StringGrid1->Refresh();
  form.StringGrid1->setCursor(1, 0);
  QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);  // PAN
  EXPECT_DOUBLE_EQ(viewer->canvas()->viewCenter().x, -34560.125);
  EXPECT_DOUBLE_EQ(viewer->canvas()->viewCenter().y, 12350.25);
  EXPECT_DOUBLE_EQ(viewer->canvas()->viewHeight(), 100);  // the scale stays
}

}  // namespace
}  // namespace kelvo
