// "CADへ" with sizes that no CAD takes: refused with the words kelvo-batch uses, nothing inserted.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/form_fixture.h"
#include "platform/text_codec.h"
#include "standin/cad/standin_cad.h"

namespace kelvo {
namespace {

class DrawingSizesTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
  }
  standin::StandinCad cad{windows_, automation_};
};

TEST_F(DrawingSizesTest, ANegativeRadiusIsRefusedAndNothingIsInserted) {
  TForm1& form = Start();
  GridTable& list = form.StringGrid1->table();
  list.SetCell(1, 0, u"No.1");
  list.SetCell(1, 1, u"10");
  list.SetCell(1, 2, u"20");
  form.CheckBox26->setChecked(true);  // CIRCLE
  form.Edit19->setText(QStringLiteral("-5"));
  QTest::mouseClick(form.Button2, Qt::LeftButton);  // CADへ
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(ToUtf8(messages_[0]), "CAD が扱えない大きさのため作図しません: 円の半径 (TextSize.CIRCLE) -5");
  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
}

}  // namespace
}  // namespace kelvo
