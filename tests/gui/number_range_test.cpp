// Sizes and coordinates that a double cannot hold: the plot and the table refuse them with one
// message before the CAD is asked for anything, as kelvo-batch does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "gui/form_fixture.h"
#include "standin/cad/standin_cad.h"

namespace kelvo {
namespace {

class NumberRangeTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
  }
  standin::StandinCad cad{windows_, automation_};
};

TEST_F(NumberRangeTest, APlotOrTableWithANumberBeyondDoubleIsRefusedBeforeDrawing) {
  TForm1& form = Start();
  struct Case {
    const char* name;
    QLineEdit* edit;  // null: the text goes into the point list's X
    QPushButton* button;
    const char16_t* text;
  };
  const Case cases[] = {
      {"NameHeight", form.Edit1, form.Button2, u"1e400"},
      {"CircleRadius", form.Edit19, form.Button2, u"1e-4000"},
      {"RowHeight", form.Edit15, form.Button3, u"-1e400"},
      {"Coordinate", nullptr, form.Button2, u"1e400"},
      {"CoordinateOfTheTable", nullptr, form.Button3, u"1e400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    GridTable& list = form.StringGrid1->table();
    list.SetRowCount(3);
    list.SetRow(1, {u"P1", u"1", u"2", u"3"});
    list.SetRow(2, {u"P2", c.edit ? u"4" : c.text, u"5", u"6"});
    const QString before = c.edit ? c.edit->text() : QString();
    if (c.edit) c.edit->setText(QString::fromStdU16String(c.text));
    c.button->click();
    if (c.edit) c.edit->setText(before);
    ASSERT_EQ(messages_.size(), 1u);
    const std::u16string row = c.edit ? u"" : u"2 行目の ";
    EXPECT_EQ(messages_[0], row + u"'" + std::u16string(c.text) + u"' は扱える数値の範囲を超えています.");
    EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  }
}

// A cell that is no number is still drawn at 0, as the point list's rules say, but the status bar
// names its row; a coordinate typed in full width is drawn where it says.
TEST_F(NumberRangeTest, RowsDrawnAtZeroAreNamedInTheStatusBar) {
  TForm1& form = Start();
  form.CheckBox22->setChecked(true);  // POINT
  GridTable& list = form.StringGrid1->table();
  list.SetRowCount(4);
  list.SetRow(1, {u"P1", u"1", u"2", u"3", u"1"});
  list.SetRow(2, {u"P2", u"4m", u"5", u"", u"2"});
  list.SetRow(3, {u"P3", u"－３５１４６．２３７", u"１２", u"x", u"3"});
  form.Button2->click();
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 数値でないため 0 とした行: 2 行 (2, 3)"));
  bool fullWidthPoint = false;
  for (const auto& entity : cad.drawing().entities())
    fullWidthPoint = fullWidthPoint || (entity.kind == cadmodel::EntityKind::Point &&
                                        std::abs(entity.start.x + 35146.237) < 1e-9 && entity.start.y == 12);
  EXPECT_TRUE(fullWidthPoint);
  form.StatusBar1->clear();
  form.Button13->click();  // every Z at 0: row 3's Z is not read
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 数値でないため 0 とした行: 1 行 (2)"));
  form.Button10->click();  // SIMA/W divides by 1000 on the first start, but row 2 has no Z there
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 数値でないため 0 とした行: 2 行 (2, 3)"));
}

}  // namespace
}  // namespace kelvo
