/*
 * Runs ExportToExcel against a running spreadsheet and checks the cells, the path of the
 * selection, the status texts and the error that reaches the caller. A test builds its list with
 * List, may type into the sheet or set columns, exports through session, and then reads the result
 * back with Sheet and Walk. RecordSelections has to come before the export, because moves made
 * earlier are not kept.
 */
#include "base/errors.h"
#include "excel/excel_transfer.h"
#include "excel_fixture.h"

namespace kelvo {
namespace {

class Export : public ExcelFixture {
 public:
  // StartExcel can run here because the base class, with its windows and automation, is
  // constructed before this member.
  std::shared_ptr<Worksheet> sheet = StartExcel();
  ExcelColumns columns;

  // The sheet's cells as their entry texts, rows 1..rows, columns A..cols.
  std::vector<std::vector<std::u16string>> Sheet(int rows, int cols) const {
    std::vector<std::vector<std::u16string>> texts;
    for (int r = 1; r <= rows; ++r) {
      texts.emplace_back();
      for (int c = 1; c <= cols; ++c) texts.back().push_back(standin::EntryTextOf(sheet->Cell(r, c)));
    }
    return texts;
  }
};

TEST_F(Export, WritesEveryRowFromTheStartRowAndSkipsEmptyCells) {
  Type(*sheet, 5, {{u"keep", u"keep", u"keep", u"keep"}, {u"keep", u"keep", u"keep", u"keep"}});
  const GridTable list = List({{u"P1", u"", u"20.5", u"9", u"1"}, {u"", u"11", u"21", u"", u"2"}});
  columns.startRow = 5;
  RecordSelections();

  ExportToExcel(list, columns, session);

  // List row 1 lands on sheet row 5. B5 and A6 keep their text because the list cell is empty, and
  // D5 keeps it although the list holds a Z of 9.
  EXPECT_EQ(Sheet(6, 4), (std::vector<std::vector<std::u16string>>{{u"", u"", u"", u""},
                                                                   {u"", u"", u"", u""},
                                                                   {u"", u"", u"", u""},
                                                                   {u"", u"", u"", u""},
                                                                   {u"P1", u"keep", u"20.5", u"keep"},
                                                                   {u"keep", u"11", u"21", u"keep"}}));
  // Empty list cells are still selected; Z is not visited while its switch is off.
  EXPECT_EQ(Walk(), (std::vector<std::u16string>{u"A5", u"B5", u"C5", u"A6", u"B6", u"C6"}));
}

TEST_F(Export, WritesZToItsColumnWhileItsSwitchIsOn) {
  const GridTable list = List({{u"P1", u"10", u"20", u"3.5", u"1"}});
  // Column indexes count from 0, startRow from 1.
  columns = {3, 2, 1, 0, true, 1};  // Z in A, Y in B, X in C, name in D
  ExportToExcel(list, columns, session);
  EXPECT_EQ(Sheet(1, 4), (std::vector<std::vector<std::u16string>>{{u"3.5", u"20", u"10", u"P1"}}));
}

TEST_F(Export, VisitsEntirelyEmptyRowsAndStopsForAnEmptyList) {
  RecordSelections();
  ExportToExcel(List({{}, {u"P2", u"1", u"2"}}), columns, session);
  // Two rows of three cells, the empty row included.
  EXPECT_EQ(Walk().size(), 6u);
  EXPECT_EQ(Sheet(2, 3), (std::vector<std::vector<std::u16string>>{{u"", u"", u""}, {u"P2", u"1", u"2"}}));

  // Clears the first export's walk without subscribing again, so moves are not recorded twice.
  RecordSelections();
  ExportToExcel(List({}), columns, session);
  EXPECT_TRUE(Walk().empty());
}

TEST_F(Export, AutomationErrorReachesTheCallerWithTheCellsWrittenSoFar) {
  // The user protects the sheet after the second cell was written.
  int written = 0;
  // P1 and 10 are the two writes let through; the third, Y's 20, meets the protected sheet.
  excel->spreadsheet().Subscribe([&](const standin::SpreadsheetChange& change) {
    if (change.kind == standin::SpreadsheetChange::Kind::Cells && ++written == 2) sheet->SetProtected(true);
  });
  const GridTable list = List({{u"P1", u"10", u"20"}, {u"P2", u"11", u"21"}});

  EXPECT_THROW(ExportToExcel(list, columns, session), AutomationError);
  EXPECT_EQ(Sheet(2, 3), (std::vector<std::vector<std::u16string>>{{u"P1", u"10", u""}, {u"", u"", u""}}));
}

TEST_F(Export, WithoutTheSpreadsheetOrARowDoesNothingButSayWhy) {
  // One row is the header alone, so there is nothing to send.
  ExportToExcel(GridTable(1, 4), columns, session);
  EXPECT_EQ(ui.Texts(u"status"), std::vector<std::u16string>{kNoRowsToSendStatus});

  excel.reset();
  // Drops the first export's status, so that the event count below covers the second export only.
  ui.ClearEvents();
  EXPECT_NO_THROW(ExportToExcel(List({{u"P1", u"10", u"20"}}), columns, session));
  EXPECT_EQ(ui.Texts(u"status"), std::vector<std::u16string>{kExcelNotRunningStatus});
  EXPECT_EQ(ui.events().size(), 1u);
}

}  // namespace
}  // namespace kelvo
