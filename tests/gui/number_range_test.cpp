// Sizes and coordinates that a double cannot hold: the plot and the table refuse them with one
// message before the CAD is asked for anything, as kelvo-batch does.

#include <gtest/gtest.h>

#include <QLineEdit>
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
    EXPECT_EQ(messages_[0], u"'" + std::u16string(c.text) + u"' は扱える数値の範囲を超えています.");
    EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  }
}

}  // namespace
}  // namespace kelvo
