/*
 * Checks how Kelvo attaches to a running spreadsheet and how the column and row pickers use that
 * attachment. GetExcelApp stores the window handle and the application, workbook and sheet objects
 * in the fixture's connection, then shows the names in the caption. A column pick attaches again
 * each time, while a row pick attaches only when no handle is stored, so the two differ once the
 * user changes sheets. A failed attach leaves the handle at kNoWindow and reports nothing, which
 * the tests read from the recorded UI events.
 */
#include <functional>

#include "excel_fixture.h"

namespace kelvo {
namespace {

using Attach = ExcelFixture;

TEST_F(Attach, NamesWorkbookAndSheetInTheCaptionInTwoSteps) {
  auto sheet = StartExcel(u"測量.xlsx");
  auto book = excel->spreadsheet().ActiveWorkbook();
  // Activating the added sheet makes the caption prove that the active sheet is taken, not simply
  // the first one.
  book->ActivateSheet(*book->AddSheet(u"座標"));

  GetExcelApp(session);

  EXPECT_EQ(connection.EXcelHandle, excel->window());
  EXPECT_TRUE(connection.MSExcel && connection.WorkBook && connection.WorkSheet);
  // The recorder keeps both captions in order: the workbook alone, then workbook and sheet. The
  // trailing space belongs to the expected text.
  EXPECT_EQ(ui.Texts(u"caption"),
            (std::vector<std::u16string>{u"Kelvo - 測量.xlsx", u"Kelvo - 測量.xlsx [ 座標 ] "}));
  EXPECT_TRUE(ui.Texts(u"message").empty());
}

// The set-up takes the fixture as an argument because the case table exists before any fixture
// does. The name becomes part of the test's name, so it must be unique and made of letters and
// digits.
struct Unreachable {
  const char* name;
  std::function<void(ExcelFixture&)> setUp;
};

class AttachFails : public ExcelFixture, public ::testing::WithParamInterface<Unreachable> {};

// Every operation of the pickers and the attach ends silently and leaves the caption alone.
TEST_P(AttachFails, SilentlyWithoutHandle) {
  GetParam().setUp(*this);

  GetExcelApp(session);
  // The handle is still kNoWindow after each call, so the following picker has to try an attach of
  // its own and fails in the same way.
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
  ExcelColSelect(session, 2);
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
  ExcelRowSelect(session, 2);
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);

  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(windows.foreground(), kNoWindow);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachFails,
                         ::testing::Values(Unreachable{"NoSpreadsheetRunning", [](ExcelFixture&) {}},
                                           Unreachable{"WindowButNoApplicationRegistered",
                                                       [](ExcelFixture& f) {
                                                         // The window exists but automation has no
                                                         // application to hand out; finding the window alone
                                                         // must not leave a handle behind.
                                                         f.windows.CreateWindow(u"Microsoft Excel", u"XLMAIN",
                                                                                7);
                                                       }},
                                           Unreachable{"NoWorkbookOpen",
                                                       [](ExcelFixture& f) {
                                                         // Built directly rather than through StartExcel,
                                                         // which would also open a workbook.
                                                         f.excel = std::make_unique<standin::StandinExcel>(
                                                             f.windows, f.automation);
                                                       }},
                                           Unreachable{"LastWorkbookClosed",
                                                       [](ExcelFixture& f) {
                                                         f.StartExcel();
                                                         auto& app = f.excel->spreadsheet();
                                                         // The application stays running and registered; only
                                                         // its workbook is gone.
                                                         app.CloseWorkbook(*app.ActiveWorkbook());
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Attach, FailureAfterAnAttachKeepsTheCaptionAndDropsTheHandle) {
  StartExcel();
  GetExcelApp(session);
  auto& app = excel->spreadsheet();
  app.CloseWorkbook(*app.ActiveWorkbook());
  // Drops the events of the successful attach so that the check below sees only the failed one.
  // The current caption survives the clearing and is compared at the end.
  ui.ClearEvents();

  GetExcelApp(session);

  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(ui.caption(), u"Kelvo - Book1 [ Sheet1 ] ");
}

TEST_F(Attach, ColumnPickSelectsTheColumnAndBringsTheSpreadsheetForward) {
  auto sheet = StartExcel();
  ExcelColSelect(session, 3);
  // Pickers count columns from 1, so 3 is column C; ColumnLetter below counts from 0.
  EXPECT_EQ(sheet->Selection(), CellRange::WholeColumn(3));
  EXPECT_EQ(windows.foreground(), excel->window());
}

TEST_F(Attach, ColumnPickFollowsTheSheetActivatedSinceTheLastAttach) {
  auto first = StartExcel();
  GetExcelApp(session);
  auto book = excel->spreadsheet().ActiveWorkbook();
  auto second = book->AddSheet(u"Sheet2");
  book->ActivateSheet(*second);

  // A handle is already stored here, yet the pick must still attach again, or it would act on
  // Sheet1.
  ExcelColSelect(session, 2);

  EXPECT_EQ(ui.caption(), u"Kelvo - Book1 [ Sheet2 ] ");
  EXPECT_EQ(second->Selection(), CellRange::WholeColumn(2));
  // Cell A1 is the selection a sheet starts with, so the first sheet was not touched.
  EXPECT_EQ(first->Selection(), CellRange::Single(1, 1));
}

TEST_F(Attach, RowPickWhileAttachedKeepsTheStoredSheet) {
  auto first = StartExcel();
  GetExcelApp(session);
  auto book = excel->spreadsheet().ActiveWorkbook();
  auto second = book->AddSheet(u"Sheet2");
  book->ActivateSheet(*second);
  ui.ClearEvents();

  ExcelRowSelect(session, 5);

  // No attach: the caption still names Sheet1. The stored sheet is no longer the active one, and
  // the spreadsheet refuses to select on a sheet the user does not see; the refusal is swallowed.
  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(first->Selection(), CellRange::Single(1, 1));
  EXPECT_EQ(second->Selection(), CellRange::Single(1, 1));
  // The spreadsheet is not brought forward either, because the refused selection ends the pick.
  // The handle stays, so the connection still counts as attached.
  EXPECT_EQ(windows.foreground(), kNoWindow);
  EXPECT_EQ(connection.EXcelHandle, excel->window());
}

TEST_F(Attach, RowPickSelectsTheRowOfTheStoredSheet) {
  auto sheet = StartExcel();
  GetExcelApp(session);
  ui.ClearEvents();

  ExcelRowSelect(session, 5);

  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(sheet->Selection(), CellRange::WholeRow(5));
  EXPECT_EQ(windows.foreground(), excel->window());
}

TEST_F(Attach, RowPickAttachesWhenNotAttached) {
  auto sheet = StartExcel();
  // Nothing has attached before this call, so the caption naming Sheet1 can only come from the
  // pick itself.
  ExcelRowSelect(session, 10000);
  EXPECT_EQ(ui.caption(), u"Kelvo - Book1 [ Sheet1 ] ");
  EXPECT_EQ(sheet->Selection(), CellRange::WholeRow(10000));
}

TEST_F(Attach, PickOfRowOrColumnZeroOrBelowDoesNothing) {
  auto sheet = StartExcel();
  ExcelRowSelect(session, 0);
  ExcelRowSelect(session, -3);
  ExcelColSelect(session, 0);
  // A spreadsheet is running, so a missing handle shows that the number is rejected before any
  // attach is tried.
  EXPECT_EQ(connection.EXcelHandle, kNoWindow);
  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(sheet->Selection(), CellRange::Single(1, 1));
}

// Positions outside 0 to 25 are clamped to the nearest end: 26 gives Z and -1 gives A.
TEST(ColumnLetter, IsTheLetterOfThePosition) {
  const std::vector<std::pair<int, std::u16string>> cases{{0, u"A"},  {1, u"B"},  {2, u"C"}, {3, u"D"},
                                                          {25, u"Z"}, {26, u"Z"}, {-1, u"A"}};
  for (const auto& [position, letter] : cases) EXPECT_EQ(ColumnLetter(position), letter) << position;
}

}  // namespace
}  // namespace kelvo
