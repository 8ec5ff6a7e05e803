// The cases every spreadsheet must pass, on the stand-in spreadsheet.

#include "sheet_cases.h"
#include "standin/excel/standin_excel.h"

namespace kelvo {
namespace {

class StandinSheet : public sheet_cases::SheetUnderTest, public ::testing::Test {
 public:
  StandinSheet() { sheet_ = excel_.spreadsheet().AddWorkbook(u"Book1")->ActiveSheet(); }

  WindowSystem& windows() override { return windows_; }
  Automation& automation() override { return automation_; }
  // Enters the text as a user would, past the automation objects, so the cases can compare typed
  // cells with what an import reads.
  void Type(int row, int col, const std::u16string& text) override { sheet_->EnterText(row, col, text); }
  std::u16string Selection() override {
    const auto& r = sheet_->Selection();
    return sheet_cases::SelectionText(r.top, r.left, r.bottom, r.right, standin::kSheetRows,
                                      standin::kSheetColumns);
  }
  std::u16string ExpectedCaption() override { return u"Kelvo - Book1 [ " + sheet_->Name() + u" ] "; }
  // The fixture shares ownership of the sheet, so the sheet object outlives the closing of its
  // workbook.
  void CloseWorkbook() override { excel_.spreadsheet().CloseWorkbook(*sheet_->workbook()); }

 private:
  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  // Built from the two members above, so it must be declared after them; it is also destroyed
  // before them.
  standin::StandinExcel excel_{windows_, automation_};
  std::shared_ptr<standin::Worksheet> sheet_;
};

const char16_t kDisconnected[] = u"起動されたオブジェクトはクライアントから切断されました。";

TEST_F(StandinSheet, TextsComeBackExactly) {
  sheet_cases::TextsComeBackExactly(*this);
}
TEST_F(StandinSheet, TypedCellsImportAsTheirTexts) {
  sheet_cases::TypedCellsImportAsTheirTexts(*this);
}
TEST_F(StandinSheet, ErrorValueEndsTheImport) {
  sheet_cases::ErrorValueEndsTheImport(*this);
}
TEST_F(StandinSheet, PickersSelectInTheSheet) {
  sheet_cases::PickersSelectInTheSheet(*this);
}
TEST_F(StandinSheet, WorkbookClosedDuringImport) {
  // The flag chooses the direction: false closes the workbook during an import, true during an
  // export. Both must end with the same message.
  sheet_cases::WorkbookClosedMidway(*this, false, kDisconnected);
}
TEST_F(StandinSheet, WorkbookClosedDuringExport) {
  sheet_cases::WorkbookClosedMidway(*this, true, kDisconnected);
}
TEST_F(StandinSheet, TenThousandRowsRoundTrip) {
  sheet_cases::ManyRowsRoundTrip(*this, 10000);
}

}  // namespace
}  // namespace kelvo
