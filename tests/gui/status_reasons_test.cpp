// A button that ends without doing anything says why in the status bar, and a SIMA file read
// after a save does not leave the save's word there.

#include <QLabel>
#include <QPushButton>

#include "cadlink/cad_automation.h"
#include "excel/excel_transfer.h"
#include "form_fixture.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {
namespace {

QString Text(const char16_t* status) {
  return QString::fromStdU16String(status);
}

// Neither the CAD nor the spreadsheet runs in this window's world.
TEST_F(FormTest, ButtonsWithoutTheirProgramSayWhy) {
  TForm1& f = Start();
  f.StringGrid1->table().SetRow(1, {u"P1", u"100", u"200", u"", u"1"});
  f.StringGrid1->Refresh();
  struct Case {
    QPushButton* button;
    const char16_t* status;
  };
  for (const Case& c : {Case{f.Button2, kCadNotRunningStatus}, Case{f.Button13, kCadNotRunningStatus},
                        Case{f.Button3, kCadNotRunningStatus}, Case{f.Button4, kCadNotRunningStatus},
                        Case{f.Button12, kCadNotRunningStatus}, Case{f.Button1, kExcelNotRunningStatus},
                        Case{f.Button5, kExcelNotRunningStatus}}) {
    SCOPED_TRACE(c.button->text().toStdString());
    f.StatusBar1->clear();
    c.button->click();
    EXPECT_EQ(f.StatusBar1->text(), Text(c.status));
  }
  EXPECT_TRUE(messages_.empty());  // no box: the status bar says it
}

// As after a sheet import at the first start, where the Z column is off: the records cannot be
// built, and the save has nothing to write.
TEST_F(FormTest, SimaWriteWithoutZSaysWhyAndTheSaveToo) {
  TForm1& f = Start();
  f.StringGrid1->table().SetRow(1, {u"P1", u"100", u"200", u"", u"1"});
  f.StringGrid1->table().SetRow(2, {u"P2", u"110", u"210", u"", u"2"});
  f.StringGrid1->Refresh();
  f.Button10->click();
  EXPECT_EQ(f.StatusBar1->text(), Text(kSimaNeedsFirstXYZStatus));
  f.StatusBar1->clear();
  f.Button11->click();
  EXPECT_EQ(f.StatusBar1->text(), Text(kSimaTooFewToSaveStatus));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(FormTest, ReadingASimaFileAfterASaveSaysItWasRead) {
  TForm1& f = Start();
  f.StringGrid1->table().SetRow(1, {u"P1", u"100", u"200", u"3", u"1"});
  f.StringGrid1->table().SetRow(2, {u"P2", u"110", u"210", u"4", u"2"});
  f.StringGrid1->Refresh();
  f.Button10->click();
  const auto file = dir_ / "site.sim";
  Host().answerFile = [&](bool, const std::u16string&) { return std::optional(file.u16string()); };
  f.Button11->click();
  ASSERT_EQ(f.StatusBar1->text(), QStringLiteral(" 保存しました: site.sim"));

  f.Button9->click();
  EXPECT_EQ(f.StatusBar1->text(), Text(kSimaReadStatus) + QStringLiteral("site.sim"));
  EXPECT_EQ(f.StringGrid1->table().DataRowCount(), 2);
}

}  // namespace
}  // namespace kelvo
