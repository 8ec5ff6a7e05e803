// The cases every spreadsheet must pass, on the stand-in spreadsheet as a Windows program: every
// call crosses to its process through the running-object table and IDispatch.

#include "excel/sheet_cases.h"
#include "platform/win32/com_automation.h"
#include "platform/win32/win32_window_system.h"
#include "standin_processes.h"

namespace kelvo::desktop_test {
namespace {

class WindowsSheet : public sheet_cases::SheetUnderTest, public ::testing::Test {
 public:
  void SetUp() override {
    process_ = std::make_unique<StandinProcess>(StandinProcess::Program::Spreadsheet,
                                                std::vector<std::wstring>{L"--unattended"});
    ASSERT_TRUE(process_->ok()) << "the stand-in spreadsheet did not start";
    application_ = automation_.GetActiveObject(u"Excel.Application");
  }

  WindowSystem& windows() override { return windows_; }
  Automation& automation() override { return automation_; }
  void Type(int row, int col, const std::u16string& text) override {
    Sheet()->GetObject(u"Cells", {Variant::Int(row), Variant::Int(col)})->Put(u"Value", Variant::Text(text));
  }
  std::u16string Selection() override {
    std::u16string address = application_->GetObject(u"Selection")->Get(u"Address").AsText();
    std::erase(address, u'$');
    return address;
  }
  std::u16string ExpectedCaption() override { return u"Kelvo - Book1 [ Sheet1 ] "; }
  void CloseWorkbook() override { application_->GetObject(u"ActiveWorkBook")->Call(u"Close"); }

 private:
  AutoObjectPtr Sheet() { return application_->GetObject(u"ActiveWorkBook")->GetObject(u"ActiveSheet"); }

  std::unique_ptr<StandinProcess> process_;
  Win32WindowSystem windows_;
  ComAutomation automation_;
  AutoObjectPtr application_;
};

const char16_t kDisconnected[] = u"起動されたオブジェクトはクライアントから切断されました。";

TEST_F(WindowsSheet, TextsComeBackExactly) {
  sheet_cases::TextsComeBackExactly(*this);
}
TEST_F(WindowsSheet, TypedCellsImportAsTheirTexts) {
  sheet_cases::TypedCellsImportAsTheirTexts(*this);
}
TEST_F(WindowsSheet, ErrorValueEndsTheImport) {
  sheet_cases::ErrorValueEndsTheImport(*this);
}
TEST_F(WindowsSheet, PickersSelectInTheSheet) {
  sheet_cases::PickersSelectInTheSheet(*this);
}
TEST_F(WindowsSheet, WorkbookClosedDuringImport) {
  sheet_cases::WorkbookClosedMidway(*this, false, kDisconnected);
}
TEST_F(WindowsSheet, WorkbookClosedDuringExport) {
  sheet_cases::WorkbookClosedMidway(*this, true, kDisconnected);
}
// A call across the processes takes 1 to 7 ms under wine (a selection the most, as the viewer
// follows it), eight calls a cell: a hundred rows hold the stand-in to the case in about 15 s.
TEST_F(WindowsSheet, AHundredRowsRoundTrip) {
  sheet_cases::ManyRowsRoundTrip(*this, 100);
}

}  // namespace
}  // namespace kelvo::desktop_test
