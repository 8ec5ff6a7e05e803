#include <cmath>

#include "base/errors.h"
#include "excel_fixture.h"
#include "standin/excel/spreadsheet_objects.h"

namespace kelvo {
namespace {

using standin::EnterText;

TEST(StandinEntry, TurnsTextsIntoWhatTheSpreadsheetStores) {
  // Numbers keep 15 significant digits, so 12345678901234567 ends in 600, and 1e400, too large for
  // a double, stays text. Dates become day serials: 1900-3-1 is 61 because Excel counts a 29
  // February 1900, while 2023/2/30 is no date and stays text. Only the first apostrophe is taken
  // off, so ''x holds 'x. Formulas are not evaluated: SUM gives the name error.
  const std::vector<std::pair<std::u16string, SheetCell>> cases{
      {u"", {}},
      {u"P1", {Variant::Text(u"P1"), false}},
      {u"007", {Variant::Real(7), false}},
      {u"1.50", {Variant::Real(1.5), false}},
      {u" -2.5e3 ", {Variant::Real(-2500), false}},
      {u"+5", {Variant::Real(5), false}},
      {u"１２．５", {Variant::Real(12.5), false}},
      {u"50%", {Variant::Real(0.5), false}},
      {u"12345678901234567", {Variant::Real(12345678901234600), false}},
      {u"1e400", {Variant::Text(u"1e400"), false}},
      {u"'007", {Variant::Text(u"007"), true}},
      {u"''x", {Variant::Text(u"'x"), true}},
      {u"'", {Variant::Text(u""), true}},
      {u"true", {Variant::Bool(true), false}},
      {u"FALSE", {Variant::Bool(false), false}},
      {u"#N/A", {Variant::Error(standin::kErrorNA), false}},
      {u"#div/0!", {Variant::Error(standin::kErrorDiv0), false}},
      {u"=SUM(A1:A3)", {Variant::Error(standin::kErrorName), false}},
      {u"2023/1/2", {Variant::Real(44928), false}},
      {u"1900-3-1", {Variant::Real(61), false}},
      {u"2023/2/30", {Variant::Text(u"2023/2/30"), false}},
      {u"A-1", {Variant::Text(u"A-1"), false}},
      {u"1-2-3-4", {Variant::Text(u"1-2-3-4"), false}},
  };
  for (const auto& [text, cell] : cases) EXPECT_EQ(EnterText(text), cell) << ToUtf8(text);
  // A month and day alone fall in the current year.
  EXPECT_EQ(EnterText(u"1/2").value.type(), Variant::Type::Real);
}

TEST(StandinEntry, EntryTextGivesBackTheSameCell) {
  for (const auto* text :
       {u"P1", u"'007", u"1.5", u"1E20", u"TRUE", u"#REF!", u"'=A1", u"'", u"'TRUE", u"測点"}) {
    const SheetCell cell = EnterText(text);
    // Cells are compared, not texts: without its apostrophe 'TRUE would come back as a Bool, and
    // '=A1 as an error.
    EXPECT_EQ(EnterText(standin::EntryTextOf(cell)), cell) << ToUtf8(text);
  }
}

class StandinObjects : public ExcelFixture {
 public:
  AutoObjectPtr app;
  void Attach() { app = automation.GetActiveObject(u"Excel.Application"); }
  AutoObjectPtr Cells(const AutoObjectPtr& sheet, int row, int col) {
    return sheet->GetObject(u"Cells", {Variant::Int(row), Variant::Int(col)});
  }
};

TEST_F(StandinObjects, ApplicationWithoutWorkbookAnswersEmpty) {
  // Built directly because StartExcel also opens Book1, and this test needs no workbook at all.
  excel = std::make_unique<standin::StandinExcel>(windows, automation);
  Attach();
  EXPECT_TRUE(app->Get(u"ActiveWorkBook").IsEmpty());
  EXPECT_EQ(windows.WindowText(excel->window(), 256), u"Microsoft Excel");
  EXPECT_EQ(windows.FindTopLevelByClass(u"XLMAIN"), excel->window());
}

TEST_F(StandinObjects, WindowTitleFollowsTheActiveWorkbook) {
  StartExcel();
  EXPECT_EQ(windows.WindowText(excel->window(), 256), u"Microsoft Excel - Book1");
  auto second = excel->spreadsheet().AddWorkbook(u"現場.xlsx");
  EXPECT_EQ(windows.WindowText(excel->window(), 256), u"Microsoft Excel - 現場.xlsx");
  excel->spreadsheet().CloseWorkbook(*second);
  // Closing the active workbook makes the remaining one active again, and the title follows.
  EXPECT_EQ(windows.WindowText(excel->window(), 256), u"Microsoft Excel - Book1");
}

TEST_F(StandinObjects, CellsReadAndWriteThroughValue) {
  auto sheet = StartExcel();
  Attach();
  auto ws = app->GetObject(u"ActiveWorkBook")->GetObject(u"ActiveSheet");
  EXPECT_EQ(ws->Get(u"Name").AsText(), u"Sheet1");

  // A text put through Value follows the same entry rules as typing: the apostrophe moves to
  // PrefixCharacter, and 1.25 below is stored as a number.
  Cells(ws, 2, 3)->Put(u"Value", Variant::Text(u"'007"));
  Cells(ws, 3, 3)->Put(u"Value", Variant::Text(u"1.25"));
  Cells(ws, 4, 3)->Put(u"Value", Variant::Int(100));
  EXPECT_EQ(Cells(ws, 2, 3)->Get(u"Value"), Variant::Text(u"007"));
  EXPECT_EQ(Cells(ws, 2, 3)->Get(u"PrefixCharacter").AsText(), u"'");
  EXPECT_EQ(Cells(ws, 3, 3)->Get(u"Value").AsText(), u"1.25");
  EXPECT_EQ(Cells(ws, 4, 3)->Get(u"Value").AsText(), u"100");
  EXPECT_TRUE(Cells(ws, 5, 3)->Get(u"Value").IsEmpty());
  // The column may also be given by its letter, in either case: "c" is column 3. Comparing with a
  // Real shows that the text 1.25 was converted.
  EXPECT_EQ(ws->GetObject(u"Cells", {Variant::Int(3), Variant::Text(u"c")})->Get(u"Value"),
            Variant::Real(1.25));

  sheet->EnterText(6, 1, u"#N/A");
  EXPECT_THROW(Cells(ws, 6, 1)->Get(u"Value").AsText(), AutomationError);
}

TEST_F(StandinObjects, TheSelectionTellsItsAddressAndAClosedWorkbookDisconnects) {
  StartExcel();
  Attach();
  auto ws = app->GetObject(u"ActiveWorkBook")->GetObject(u"ActiveSheet");
  // Column letters carry over after Z: 28 is 26 + 2, hence AB. Cells without arguments covers the
  // whole sheet, whose address is written as all its rows.
  const std::vector<std::pair<AutoObjectPtr, std::u16string>> cases{
      {Cells(ws, 4, 2), u"$B$4"},
      {ws->GetObject(u"Columns", {Variant::Int(3)}), u"$C:$C"},
      {ws->GetObject(u"Rows", {Variant::Int(5)}), u"$5:$5"},
      {ws->GetObject(u"Columns", {Variant::Int(28)}), u"$AB:$AB"},
      {ws->GetObject(u"Cells"), u"$1:$1048576"},
  };
  for (const auto& [range, address] : cases) {
    range->Call(u"Select");
    EXPECT_EQ(app->GetObject(u"Selection")->Get(u"Address").AsText(), address);
  }
  app->GetObject(u"ActiveWorkBook")->Call(u"Close", {Variant::Bool(false)});
  EXPECT_TRUE(app->Get(u"ActiveWorkBook").IsEmpty());
  EXPECT_TRUE(app->Get(u"Selection").IsEmpty());
  // The client still holds ws, so the object must answer with an error once its sheet is gone.
  EXPECT_THROW(ws->Get(u"Name"), AutomationError);
}

TEST_F(StandinObjects, RefusesWhatTheSpreadsheetRefuses) {
  auto sheet = StartExcel();
  Attach();
  auto book = app->GetObject(u"ActiveWorkBook");
  auto ws = book->GetObject(u"ActiveSheet");
  EXPECT_THROW(ws->GetObject(u"Rows", {Variant::Int(0)}), AutomationError);
  // Indexes run from 1 to 16384 for columns and to 1048576 for rows; these calls go one step
  // outside.
  EXPECT_THROW(ws->GetObject(u"Columns", {Variant::Int(16385)}), AutomationError);
  EXPECT_THROW(Cells(ws, 1048577, 1), AutomationError);
  EXPECT_THROW(ws->GetObject(u"Rows", {Variant::Int(2)})->Get(u"Value"), AutomationError);
  EXPECT_THROW(Cells(ws, 1, 1)->Put(u"Value", Variant::Object(book)), AutomationError);

  sheet->SetProtected(true);
  EXPECT_THROW(Cells(ws, 1, 1)->Put(u"Value", Variant::Text(u"x")), AutomationError);
  // Protection blocks writing only; selecting a cell on the protected sheet still works.
  EXPECT_NO_THROW(Cells(ws, 1, 1)->Call(u"Select"));

  // Selecting works only on the sheet the user sees.
  book->GetObject(u"Sheets")->Call(u"Item", {Variant::Int(1)});
  // Adding a sheet does not activate it, so Sheet1 stays in front and the first Select on Sheet2
  // is refused.
  auto other = sheet->workbook()->AddSheet();
  EXPECT_EQ(other->Name(), u"Sheet2");
  // Sheets are found by name without regard to case.
  auto otherObject = book->GetObject(u"Sheets", {Variant::Text(u"sheet2")});
  EXPECT_THROW(Cells(otherObject, 1, 1)->Call(u"Select"), AutomationError);
  otherObject->Call(u"Activate");
  EXPECT_NO_THROW(Cells(otherObject, 4, 2)->Call(u"Select"));
  EXPECT_EQ(other->Selection(), CellRange::Single(4, 2));
  EXPECT_EQ(book->GetObject(u"ActiveSheet")->Get(u"Name").AsText(), u"Sheet2");

  // A closed workbook's objects stop answering; quitting leaves the running-object table.
  excel->spreadsheet().CloseWorkbook(*sheet->workbook());
  EXPECT_THROW(ws->Get(u"Name"), AutomationError);
  EXPECT_THROW(book->Get(u"Name"), AutomationError);
  excel->Quit();
  EXPECT_FALSE(automation.IsRunning(u"Excel.Application"));
  EXPECT_EQ(windows.FindTopLevelByClass(u"XLMAIN"), kNoWindow);
}

TEST_F(StandinObjects, ToldChangesReachTheListeners) {
  auto sheet = StartExcel();
  std::vector<standin::SpreadsheetChange::Kind> kinds;
  // The listener writes to the local kinds by reference, so it must not outlive this test.
  const int id = excel->spreadsheet().Subscribe([&](const auto& change) { kinds.push_back(change.kind); });
  sheet->EnterText(1, 1, u"x");
  sheet->Select(CellRange::WholeRow(3));
  // The argument is evaluated first, so the new sheet is reported as Sheets before its activation
  // is reported as ActiveSheet.
  sheet->workbook()->ActivateSheet(*sheet->workbook()->AddSheet(u"B"));
  excel->spreadsheet().Unsubscribe(id);
  // Comes after Unsubscribe, so it must add nothing; a further Cells entry would make the
  // comparison below fail.
  sheet->EnterText(1, 1, u"y");
  using Kind = standin::SpreadsheetChange::Kind;
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Cells, Kind::Selection, Kind::Sheets, Kind::ActiveSheet}));
}

}  // namespace
}  // namespace kelvo
