// "CADから" in the window against the stand-in CAD, where the harvest goes wrong.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/form_fixture.h"
#include "standin/cad/standin_cad.h"
#include "support/cad_calls.h"

namespace kelvo {
namespace {

using cadmodel::Entity;

class StandinHarvestTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
  }

  standin::StandinCad cad{windows_, automation_};
  test_support::CadCalls calls{cad};
};

TEST_F(StandinHarvestTest, AFailedHarvestLeavesTheRowIndicatorOfTheListAsItStands) {
  TForm1& form = Start();
  GridTable& list = form.StringGrid1->table();
  list.SetRowCount(4);
  for (int r = 1; r <= 3; ++r) list.SetCell(r, 1, u"1.0");
  form.StringGrid1->Refresh();
  form.StringGrid1->setCursor(2, 0);
  form.StatusRowIndicator();

  std::vector<std::u16string> selected;
  for (int i = 0; i < 5; ++i) selected.push_back(cad.drawing().Add(Entity::Point({1.0 * i, 0, 0})));
  cad.user().SelectEntities(selected);
  calls.FailCall(u"Coordinates", 2, u"AcDbPoint");
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // CADから

  EXPECT_EQ(messages_, std::vector<std::u16string>{u"取得失敗"});
  EXPECT_EQ(list.DataRowCount(), 3);
  EXPECT_EQ(form.StatusBar1->text().toStdString(), " 2 / 3");  // not "2 / 5" of the entities
}

// A point named by a multi-line text: the harvest reads single-line texts only, so the row gets
// no name, and the status bar says, beside its own panel, that the MTEXT was passed over.
TEST_F(StandinHarvestTest, AMultiLineTextPassedOverIsToldBesideTheStatusPanel) {
  TForm1& form = Start();
  cad.user().SelectEntities({cad.drawing().Add(Entity::Point({10, 20, 0})),
                             cad.drawing().Add(Entity::MText(u"No.7", {11, 21, 0}, 2.5))});
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // CADから

  const GridTable& list = form.StringGrid1->table();
  ASSERT_EQ(list.DataRowCount(), 1);
  EXPECT_EQ(list.Cell(1, 0), u"");
  EXPECT_EQ(form.StatusBar1->text().toStdString(), "1 / 1");
  EXPECT_FALSE(form.HarvestNote->isHidden());
  EXPECT_EQ(form.HarvestNote->text().toStdString(), "MTEXT 1 個は読み取りません（測点名は TEXT から）");

  cad.user().SelectEntities({cad.drawing().Add(Entity::Point({30, 40, 0}))});
  QTest::mouseClick(form.Button4, Qt::LeftButton);
  EXPECT_TRUE(form.HarvestNote->isHidden());
}

}  // namespace
}  // namespace kelvo
