// The SIMA/R tab's "読み込み" on files as other programs leave them: UTF-8 without a byte-order
// mark, bytes that are no text, a coordinate beyond a double once multiplied.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "gui/form_fixture.h"

namespace kelvo {
namespace {

class SimaReadFilesTest : public FormTest {
 protected:
  // Needs a started form. The bytes go out in binary mode, so "\r\n" and zero bytes reach the
  // reader unchanged. The path is captured by value because the answerer stays in the host after
  // this call returns.
  void Read(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    Host().answerFile = [path](bool, const std::u16string&) { return std::optional(path.u16string()); };
    form_->Button9->click();
  }
};

TEST_F(SimaReadFilesTest, ReadsUTF8AndRefusesWhatItCannotReadKeepingTheGrids) {
  TForm1& form = Start();
  // The coordinates arrive multiplied by 1000 and with the first two exchanged: 1.5, 2.5 becomes
  // 2500, 1500. The "x" in the second record is no number, so that record is counted in the status
  // text.
  Read("utf8.sim", "G00,01,,\r\nA01,1,境界1,1.5,2.5,3.5,\r\nA01,2,境界2,x,2.5,3.5,\r\n");
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(form.StringGrid1->table().RowTexts(1),
            (GridTable::Row{u"境界1", u"2500", u"1500", u"3500", u"1"}));
  EXPECT_EQ(form.StatusBar1->text(), QStringLiteral(" 数値でないため 0 とした行: 1 行 (2)"));

  // Copies, not references: they keep the grids as the good file left them, for comparison after
  // each refusal.
  const GridTable list = form.StringGrid1->table(), records = form.StringGrid3->table();
  const struct {
    const char* name;
    std::string bytes;
    std::u16string message;
  } refused[] = {
      {"image.sim", std::string("A01,1,P,1,2,3,\r\n\x89PNG", 20) + std::string(3, '\0'),
       u" はテキストファイルではありません (21 バイト目に文字でないデータ)."},
      {"big.sim", "A01,1,A1,1e308,-1e308,1e309,\r\n",
       u"1 行目の '1e308' は 1000 倍すると扱える数値の範囲を超えます."},
  };
  // The first content has 16 bytes of record and 4 more before the zeros, so the first zero is
  // byte 21. In the second, 1e308 times 1000 exceeds the largest double, about 1.8e308.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    Read(c.name, c.bytes);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(c.message), std::u16string::npos);
    for (int r = 0; r < list.RowCount(); ++r)
      EXPECT_EQ(form.StringGrid1->table().RowTexts(r), list.RowTexts(r));
    for (int r = 0; r < records.RowCount(); ++r)
      EXPECT_EQ(form.StringGrid3->table().RowTexts(r), records.RowTexts(r));
  }
}

}  // namespace
}  // namespace kelvo
