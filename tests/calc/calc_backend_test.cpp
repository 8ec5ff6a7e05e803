// What only the Calc backend does: standing in for the spreadsheet while every other program's
// calls go to the backend underneath, and a Calc that is not there.

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/grid_table.h"
#include "base/numbers.h"
#include "excel/excel_transfer.h"
#include "excel/sheet_cases.h"
#include "platform/uno/calc_automation.h"
#include "platform/uno/calc_office.h"
#include "platform/uno/uno_errors.h"
#include "platform/uno/uno_strings.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"
#include "test_office.h"

namespace kelvo {
namespace {

struct Backend {
  explicit Backend(std::shared_ptr<uno::CalcOffice> office)
      : automation(office, standinAutomation), windows(office, standinWindows) {}
  standin::StandinWindowSystem standinWindows;
  standin::StandinAutomation standinAutomation;
  uno::CalcAutomation automation;
  uno::CalcWindowSystem windows;
  test_support::RecordingUiHost ui;
  ExcelConnection connection;
  ExcelSession session{connection, windows, automation, ui};
};

// With nobody on the pipe, asking is harmless but fetching is not: IsRunning answers false while
// GetActiveObject throws. The transfers must come through this without an exception, a message or
// a caption.
TEST(CalcNotRunning, TheSpreadsheetIsMissingAndTheTransfersDoNothing) {
  Backend b(std::make_shared<uno::CalcOffice>("kelvo_test_nobody_listens_here"));
  EXPECT_EQ(b.windows.FindTopLevelByClass(kExcelWindowClass), kNoWindow);
  EXPECT_FALSE(b.automation.IsRunning(kExcelProgId));
  EXPECT_THROW(b.automation.GetActiveObject(kExcelProgId), AutomationError);

  GridTable list(2, 5);
  list.SetCell(1, 0, u"kept");
  // The default result and the untouched cell show that the import ended before it changed the
  // list.
  EXPECT_EQ(ImportFromExcel(list, ExcelColumns{}, b.session), ExcelImportResult{});
  EXPECT_EQ(list.Cell(1, 0), u"kept");
  ExportToExcel(list, ExcelColumns{}, b.session);
  EXPECT_TRUE(b.ui.caption().empty());
  EXPECT_TRUE(b.ui.Texts(u"message").empty());
}

TEST(CalcNotRunning, OtherProgramsStillAnswerThroughTheBackendUnderneath) {
  Backend b(std::make_shared<uno::CalcOffice>("kelvo_test_nobody_listens_here"));
  const WindowHandle cad = b.standinWindows.CreateWindow(u"IJCAD", u"CadMain", 1);
  EXPECT_EQ(b.windows.FindTopLevelByClass(u"CadMain"), cad);
  EXPECT_EQ(b.windows.WindowText(cad, 100), u"IJCAD");
  EXPECT_FALSE(b.automation.IsRunning(u"Gcad.Application"));
}

// Needs an office with no spreadsheet open. TestOffice hands the same office to each test of the
// program, so a test that leaves its document open would break this one.
TEST(CalcRunning, WithoutASpreadsheetOpenKelvoIsNotAttached) {
  auto office = uno::TestOffice();
  ASSERT_TRUE(office);
  Backend b(office);
  // The office answers, as a spreadsheet program runs with no workbook open.
  EXPECT_EQ(b.windows.FindTopLevelByClass(kExcelWindowClass), uno::kCalcWindow);
  GetExcelApp(b.session);
  EXPECT_EQ(b.connection.EXcelHandle, kNoWindow);
  EXPECT_TRUE(b.ui.caption().empty());
}

// Attaching does not depend on a visible window: SetForeground reports false, yet GetExcelApp
// still connects and puts the document and sheet names in the caption.
TEST(CalcRunning, AHiddenDocumentHasNoWindowToBringForward) {
  auto office = uno::TestOffice();
  ASSERT_TRUE(office);
  Backend b(office);
  auto model = uno::NewSpreadsheet(*office, "hidden.ods");
  EXPECT_FALSE(b.windows.SetForeground(uno::kCalcWindow));
  GetExcelApp(b.session);
  EXPECT_EQ(b.ui.caption(), u"Kelvo - hidden.ods [ Sheet1 ] ");
  uno::CloseDocument(model);
}

// Formulas answer with their results as the cells they stand in for: a text that reads as a
// number stays that text, a number is a number, and an error ends the import.
TEST(CalcRunning, FormulasImportAsTheirResults) {
  auto office = uno::TestOffice();
  ASSERT_TRUE(office);
  Backend b(office);
  auto model = uno::NewSpreadsheet(*office, "formulas.ods");
  auto sheet = uno::ActiveSheetOf(model);
  const std::vector<std::vector<std::u16string>> formulas{
      {u"=\"P\"&1", u"=\"1.50\"", u"=2/4"},
      {u"=\"007\"", u"=1=1", u"=\"-0\""},
      {u"after", u"=NA()", u"1"},
  };
  for (size_t r = 0; r < formulas.size(); ++r)
    for (size_t c = 0; c < formulas[r].size(); ++c)
      sheet->getCellByPosition(static_cast<sal_Int32>(c), static_cast<sal_Int32>(r))
          ->setFormula(uno::ToOUString(formulas[r][c]));
  GridTable list(1, 5);
  const ExcelImportResult result = ImportFromExcel(list, ExcelColumns{}, b.session);
  EXPECT_FALSE(result.finished);
  ASSERT_EQ(result.rows, 2);
  EXPECT_EQ(list.RowTexts(1), (GridTable::Row{u"P1", u"1.50", u"0.5", u"", u""}));
  EXPECT_EQ(list.RowTexts(2), (GridTable::Row{u"007", u"1", u"-0", u"", u""}));
  uno::CloseDocument(model);
}

// The whole office ends (it crashed, or the user ended it) in the middle of an import: the import
// keeps its rows without numbers, the status bar says how many came before the office stopped
// answering, and Kelvo is unattached afterwards. The office started again on its pipe is found
// by the next import.
TEST(CalcGone, TheOfficeEndingMidwayIsNamedAndTheOneStartedAgainIsFound) {
  uno::ExtraOffice extra;
  ASSERT_TRUE(extra.office()) << "the second office did not start";
  Backend b(extra.office());
  auto model = uno::NewSpreadsheet(*extra.office(), "gone.ods");
  auto sheet = uno::ActiveSheetOf(model);
  for (int r = 0; r < 10; ++r) {
    sheet->getCellByPosition(0, r)->setFormula(uno::ToOUString(u"P" + FormatInt(r + 1)));
    sheet->getCellByPosition(1, r)->setValue(r + 1);
    sheet->getCellByPosition(2, r)->setValue(r + 2);
  }
  int values = 0;
  sheet_cases::WatchedAutomation watched(b.automation, [&](std::u16string_view name) {
    if (name == u"Value" && ++values == 10) extra.Stop();
  });
  ExcelSession session{b.connection, b.windows, watched, b.ui};
  GridTable list(1, 5);
  const ExcelImportResult result = ImportFromExcel(list, ExcelColumns{}, session);
  EXPECT_TRUE(result.stoppedAnswering);
  EXPECT_EQ(result.rows, 3);
  EXPECT_EQ(list.Cell(3, 0), u"P3");
  EXPECT_EQ(list.Cell(3, 4), u"");
  EXPECT_EQ(b.ui.status(), u"表計算ソフトが応答しなくなりました (それまでに 3 行を読み込みました)");
  EXPECT_EQ(b.connection.EXcelHandle, kNoWindow);
  EXPECT_EQ(b.windows.FindTopLevelByClass(kExcelWindowClass), kNoWindow);
  EXPECT_TRUE(b.ui.Texts(u"message").empty());

  ASSERT_TRUE(extra.StartAgain()) << "the office did not start again";
  auto again = uno::NewSpreadsheet(*extra.office(), "again.ods");
  auto sheetAgain = uno::ActiveSheetOf(again);
  sheetAgain->getCellByPosition(0, 0)->setFormula(uno::ToOUString(u"K1"));
  sheetAgain->getCellByPosition(1, 0)->setValue(5);
  sheetAgain->getCellByPosition(2, 0)->setValue(6);
  const ExcelImportResult found = ImportFromExcel(list, ExcelColumns{}, b.session);
  EXPECT_TRUE(found.finished);
  EXPECT_EQ(list.Cell(1, 0), u"K1");
  EXPECT_EQ(b.ui.caption(), u"Kelvo - again.ods [ Sheet1 ] ");
  uno::CloseDocument(again);
}

}  // namespace
}  // namespace kelvo
