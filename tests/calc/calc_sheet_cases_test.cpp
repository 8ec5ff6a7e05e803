// The cases every spreadsheet must pass, on a real LibreOffice Calc.

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "excel/sheet_cases.h"
#include "platform/text_codec.h"
#include "platform/uno/calc_automation.h"
#include "platform/uno/uno_errors.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "test_office.h"

namespace kelvo {
namespace {

namespace css = ::com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Both the fixture and the adapter that the shared cases work through: each test passes *this to a
// function in sheet_cases, which reaches Calc by these overrides. Every test gets its own wrappers
// and document, while the office behind them is shared.
class CalcSheet : public sheet_cases::SheetUnderTest, public ::testing::Test {
 public:
  void SetUp() override {
    office_ = uno::TestOffice();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the code below can rely on
    // office_ and model_ being set.
    ASSERT_TRUE(office_) << "no LibreOffice answers for the tests";
    automation_ = std::make_unique<uno::CalcAutomation>(office_, standinAutomation_);
    windows_ = std::make_unique<uno::CalcWindowSystem>(office_, standinWindows_);
    // UNO exceptions do not derive from std::exception, so the message is taken out here to make
    // the failure readable.
    try {
      model_ = uno::NewSpreadsheet(*office_, "点の一覧.ods");
      sheet_ = uno::ActiveSheetOf(model_);
    } catch (const css::uno::Exception& e) {
      FAIL() << "the office refused a new spreadsheet: " << ToUtf8(uno::FromOUString(e.Message));
    }
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when model_ may still be empty. A document that the
    // test itself closed is no problem, as CloseDocument swallows the exception.
    if (model_.is()) uno::CloseDocument(model_);
  }

  WindowSystem& windows() override { return *windows_; }
  Automation& automation() override { return *automation_; }
  void Type(int row, int col, const std::u16string& text) override {
    // Rows and columns count from 1 here, but getCellByPosition takes the column first and counts
    // from 0: Type(3, 2, text) fills position (1, 2). setFormula reads the text as input, so "12"
    // becomes a number.
    sheet_->getCellByPosition(col - 1, row - 1)->setFormula(uno::ToOUString(text));
  }
  std::u16string Selection() override {
    Reference<css::view::XSelectionSupplier> selection(model_->getCurrentController(), UNO_QUERY_THROW);
    // The query throws when the selection is not one single cell range, which then fails the test.
    Reference<css::sheet::XCellRangeAddressable> range(selection->getSelection(), UNO_QUERY_THROW);
    const auto a = range->getRangeAddress();
    // Range addresses count from 0, so cell A1 comes as 0, 0 and is passed on as 1, 1.
    return sheet_cases::SelectionText(a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1,
                                      1048576, 16384);
  }
  std::u16string ExpectedCaption() override { return u"Kelvo - 点の一覧.ods [ Sheet1 ] "; }
  void CloseWorkbook() override { uno::CloseDocument(model_); }

 protected:
  std::shared_ptr<uno::CalcOffice> office_;
  standin::StandinWindowSystem standinWindows_;
  standin::StandinAutomation standinAutomation_;
  std::unique_ptr<uno::CalcAutomation> automation_;
  std::unique_ptr<uno::CalcWindowSystem> windows_;
  Reference<css::frame::XModel> model_;
  Reference<css::sheet::XSpreadsheet> sheet_;
};

TEST_F(CalcSheet, TextsComeBackExactly) {
  sheet_cases::TextsComeBackExactly(*this);
}
TEST_F(CalcSheet, TypedCellsImportAsTheirTexts) {
  sheet_cases::TypedCellsImportAsTheirTexts(*this);
}
TEST_F(CalcSheet, ErrorValueEndsTheImport) {
  sheet_cases::ErrorValueEndsTheImport(*this);
}
TEST_F(CalcSheet, PickersSelectInTheSheet) {
  sheet_cases::PickersSelectInTheSheet(*this);
}
TEST_F(CalcSheet, WorkbookClosedDuringImport) {
  // The flag picks the direction of the transfer, false for import and true for export; the last
  // argument is the message text of a lost connection.
  sheet_cases::WorkbookClosedMidway(*this, false, uno::kDisconnectedMessage);
}
TEST_F(CalcSheet, WorkbookClosedDuringExport) {
  sheet_cases::WorkbookClosedMidway(*this, true, uno::kDisconnectedMessage);
}
TEST_F(CalcSheet, TenThousandRowsRoundTrip) {
  sheet_cases::ManyRowsRoundTrip(*this, 10000);
}

}  // namespace
}  // namespace kelvo
