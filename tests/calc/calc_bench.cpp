// Importing a surveyed site from a real LibreOffice Calc and exporting it into one: every cell
// is selected in the office one at a time, so this measures the round trips to the office. Started by hand,
// the program starts a headless office of its own.

#include <benchmark/benchmark.h>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "excel/excel_transfer.h"
#include "platform/uno/calc_automation.h"
#include "platform/uno/uno_strings.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"
#include "test_office.h"

namespace kelvo {
namespace {

void BM_ImportFromCalc(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto office = uno::TestOffice();
  if (!office) {
    state.SkipWithError("no LibreOffice answers");
    return;
  }
  auto model = uno::NewSpreadsheet(*office, "bench.ods");
  auto sheet = uno::ActiveSheetOf(model);
  for (int i = 1; i <= rows; ++i) {
    sheet->getCellByPosition(0, i - 1)->setFormula(uno::ToOUString(u"P" + FormatInt(i)));
    sheet->getCellByPosition(1, i - 1)->setValue(-34567.0 + i * 1.001);
    sheet->getCellByPosition(2, i - 1)->setValue(12345.0 - i * 0.7);
  }
  standin::StandinWindowSystem standinWindows;
  standin::StandinAutomation standinAutomation;
  uno::CalcAutomation automation(office, standinAutomation);
  uno::CalcWindowSystem windows(office, standinWindows);
  test_support::RecordingUiHost ui;
  ExcelConnection connection;
  const ExcelSession session{connection, windows, automation, ui};
  for (auto _ : state) {
    GridTable list(1, 5);
    const auto result = ImportFromExcel(list, ExcelColumns{}, session);
    if (result.rows != rows) state.SkipWithError("the import did not read every row");
  }
  state.SetItemsProcessed(state.iterations() * rows);
  uno::CloseDocument(model);
}
BENCHMARK(BM_ImportFromCalc)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

// "Excelへ" of the same site into an empty sheet: each cell selected, then written.
void BM_ExportToCalc(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto office = uno::TestOffice();
  if (!office) {
    state.SkipWithError("no LibreOffice answers");
    return;
  }
  auto model = uno::NewSpreadsheet(*office, "bench-export.ods");
  GridTable list(rows + 1, 5);
  for (int i = 1; i <= rows; ++i)
    list.SetRow(
        i, {u"P" + FormatInt(i), FormatFixed(-34567.0 + i * 1.001, 3), FormatFixed(12345.0 - i * 0.7, 3)});
  list.Renumber(4);
  standin::StandinWindowSystem standinWindows;
  standin::StandinAutomation standinAutomation;
  uno::CalcAutomation automation(office, standinAutomation);
  uno::CalcWindowSystem windows(office, standinWindows);
  test_support::RecordingUiHost ui;
  ExcelConnection connection;
  const ExcelSession session{connection, windows, automation, ui};
  for (auto _ : state) ExportToExcel(list, ExcelColumns{}, session);
  state.SetItemsProcessed(state.iterations() * rows);
  uno::CloseDocument(model);
}
BENCHMARK(BM_ExportToCalc)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace kelvo
