/*
 * Runs ImportFromExcel on typed sheets and checks where reading ends, which cells are visited and
 * what the list holds afterwards. Import supplies the sheet, a list with one old row and the
 * columns; a test types cells, calls Run, and compares the result and DataRows. An import that
 * reaches its end numbers the rows in the last column, while one broken off by an error leaves
 * that column empty, so the expected rows tell the two apart.
 */
#include "base/errors.h"
#include "excel/excel_transfer.h"
#include "excel_fixture.h"
#include "standin/excel/sheet_cell.h"

namespace kelvo {
namespace {

using Rows = std::vector<std::vector<std::u16string>>;

class Import : public ExcelFixture {
 public:
  std::shared_ptr<Worksheet> sheet = StartExcel();
  // The old row shows whether an import replaced the list's rows or left them alone.
  GridTable list = List({{u"old", u"1", u"2", u"", u"1"}});
  ExcelColumns columns;

  ExcelImportResult Run() { return ImportFromExcel(list, columns, session); }
};

// One typed sheet and the list it must give. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct EndCase {
  const char* name;
  Rows sheet;
  Rows expected;  // name, X, Y, Z, PLOT No.
};

class ImportEnds : public Import, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ImportEnds, AtTheFirstRowWithoutXOrY) {
  Type(*sheet, 1, GetParam().sheet);
  const auto result = Run();
  // Running into the empty cell counts as finished, even when it is in the first row and no rows
  // come.
  EXPECT_EQ(result,
            (ExcelImportResult{
                .attached = true, .finished = true, .rows = static_cast<int>(GetParam().expected.size())}));
  EXPECT_EQ(DataRows(list), GetParam().expected);
}

// In the numbers case a plain TRUE comes back as True, while the leading apostrophe keeps 007 and
// 1.50 as typed and is itself not part of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportEnds,
    ::testing::Values(
        EndCase{"EmptyXInRow4",
                {{u"P1", u"10", u"20"}, {u"P2", u"11", u"21"}, {u"P3", u"12", u"22"}, {u"P4", u"", u"23"}},
                {{u"P1", u"10", u"20", u"", u"1"},
                 {u"P2", u"11", u"21", u"", u"2"},
                 {u"P3", u"12", u"22", u"", u"3"}}},
        EndCase{"EmptyYEndsEvenWithDataBelow",
                {{u"P1", u"10", u"20"}, {u"P2", u"11", u""}, {u"P3", u"12", u"22"}},
                {{u"P1", u"10", u"20", u"", u"1"}}},
        EndCase{"EmptyNameIsKept",
                {{u"", u"10", u"20"}, {u"P2", u"11", u"21"}},
                {{u"", u"10", u"20", u"", u"1"}, {u"P2", u"11", u"21", u"", u"2"}}},
        EndCase{"FirstRowWithoutXLeavesNoRows", {{u"P1", u"", u"20"}, {u"P2", u"11", u"21"}}, {}},
        EndCase{"NumbersInTheirShortestForm",
                {{u"100", u"100", u"1.25"}, {u"'007", u"-0.5", u"1E20"}, {u"TRUE", u"'1.50", u"12345.678"}},
                {{u"100", u"100", u"1.25", u"", u"1"},
                 {u"007", u"-0.5", u"1E20", u"", u"2"},
                 {u"True", u"1.50", u"12345.678", u"", u"3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Import, WalksTheSelectionAlongTheCellsAndStopsAtTheEmptyCell) {
  Type(*sheet, 1, {{u"P1", u"10", u"20"}, {u"P2", u"", u"21"}});
  RecordSelections();
  Run();
  // C2 holds 21 but is not visited: the empty X in B2 ends the import before Y is reached.
  EXPECT_EQ(Walk(), (std::vector<std::u16string>{u"A1", u"B1", u"C1", u"A2", u"B2"}));
}

TEST_F(Import, ReadsFromTheStartRowAndThePickedColumns) {
  Type(*sheet, 1, {{u"title", u"x", u"y"}});
  // E name, C X, A Y, from row 5 on.
  Type(*sheet, 5, {{u"20", u"", u"10", u"", u"P1"}, {u"21", u"", u"11", u"", u"P2"}});
  columns = {4, 2, 0, 3, false, 5};
  Run();
  EXPECT_EQ(DataRows(list), (Rows{{u"P1", u"10", u"20", u"", u"1"}, {u"P2", u"11", u"21", u"", u"2"}}));
}

TEST_F(Import, ReadsZOnlyWhileItsSwitchIsOn) {
  Type(*sheet, 1, {{u"P1", u"10", u"20", u"3.5"}, {u"P2", u"11", u"21", u""}});
  // Both passes fill the same list, with Z first, so the second also proves that the 3.5 of the
  // first does not linger.
  for (bool withZ : {true, false}) {
    columns.withZ = withZ;
    RecordSelections();
    Run();
    EXPECT_EQ(list.Cell(1, 3), withZ ? u"3.5" : u"");
    EXPECT_EQ(list.Cell(2, 3), u"") << "an empty Z keeps the row";
    EXPECT_EQ(list.DataRowCount(), 2);
    // With Z that is 2 * 4 + 2 = 10 moves, without it 2 * 3 + 2 = 8.
    EXPECT_EQ(Walk().size(), withZ ? 10u : 8u);  // two rows and the end cells A3, B3
  }
}

TEST_F(Import, ErrorValueEndsSilentlyWithTheRowsReadSoFar) {
  Type(*sheet, 1,
       {{u"P1", u"10", u"20"}, {u"P2", u"11", u"21"}, {u"P3", u"#N/A", u"22"}, {u"P4", u"13", u"23"}});
  const auto result = Run();
  // P3 was read before the error in B3, yet its unfinished row is neither counted nor kept.
  EXPECT_EQ(result, (ExcelImportResult{.attached = true, .finished = false, .rows = 2}));
  EXPECT_EQ(DataRows(list), (Rows{{u"P1", u"10", u"20", u"", u""}, {u"P2", u"11", u"21", u"", u""}}));
  EXPECT_TRUE(ui.Texts(u"message").empty());
}

TEST_F(Import, AutomationErrorEndsSilentlyWithTheRowsReadSoFar) {
  Type(*sheet, 1, {{u"P1", u"10", u"20"}, {u"P2", u"11", u"21"}, {u"P3", u"12", u"22"}});
  // The user closes the workbook while the import reaches row 2's Y.
  excel->spreadsheet().Subscribe([this](const standin::SpreadsheetChange& change) {
    // Cell C2 is selected after P2 and 11 were read, so the close falls inside row 2 and only row
    // 1 remains.
    if (change.kind == standin::SpreadsheetChange::Kind::Selection && change.range == CellRange::Single(2, 3))
      excel->spreadsheet().CloseWorkbook(*sheet->workbook());
  });
  const auto result = Run();
  EXPECT_EQ(result, (ExcelImportResult{.attached = true, .finished = false, .rows = 1}));
  EXPECT_EQ(DataRows(list), (Rows{{u"P1", u"10", u"20", u"", u""}}));
}

TEST_F(Import, WithoutTheSpreadsheetLeavesTheListAloneAndSaysWhy) {
  excel.reset();
  const auto result = Run();
  EXPECT_EQ(result, ExcelImportResult{});
  // The old row survives, so the list must not be emptied before the spreadsheet has been found.
  EXPECT_EQ(DataRows(list), (Rows{{u"old", u"1", u"2", u"", u"1"}}));
  EXPECT_EQ(ui.Texts(u"status"), std::vector<std::u16string>{kExcelNotRunningStatus});
  EXPECT_EQ(ui.events().size(), 1u);
}

}  // namespace
}  // namespace kelvo
