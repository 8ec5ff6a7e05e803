// The point list to and from the stand-in spreadsheet, cell by cell through its automation
// interface as the window does it: 100,000 rows with Z.

#include <benchmark/benchmark.h>

#include <memory>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "excel/excel_attach.h"
#include "excel/excel_transfer.h"
#include "platform/quiet_ui_host.h"
#include "standin/excel/spreadsheet.h"
#include "standin/excel/standin_excel.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {
namespace {

struct SpreadsheetDesk {
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  QuietUiHost ui;
  ExcelConnection connection;
  standin::StandinExcel excel{windows, automation};
  std::shared_ptr<standin::Worksheet> sheet = excel.spreadsheet().AddWorkbook(u"Book1")->ActiveSheet();
  ExcelSession session{connection, windows, automation, ui};
};

GridTable SurveyRows(int rows) {
  GridTable list(rows + 1, 5);
  for (int r = 1; r <= rows; ++r) {
    // Row 1 holds -34565.999, 12344.300 and 20.01, then its own number as text.
    list.SetRow(r, {u"境界" + FormatInt(r), FormatFixed(-34567.0L + r * 1.001L, 3),
                    FormatFixed(12345.0L - r * 0.7L, 3), FormatFixed(20.0L + r * 0.01L, 2), FormatInt(r)});
  }
  return list;
}

constexpr ExcelColumns kWithZ{.withZ = true};

void BM_ExcelExport(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const GridTable list = SurveyRows(rows);
  SpreadsheetDesk desk;
  for (auto _ : state) {
    state.PauseTiming();
    // Cleared off the clock, so that no pass writes over the cells of the one before.
    desk.sheet->ReplaceCells({});
    state.ResumeTiming();
    ExportToExcel(list, kWithZ, desk.session);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ExcelExport)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExcelImport(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  SpreadsheetDesk desk;
  ExportToExcel(SurveyRows(rows), kWithZ, desk.session);
  for (auto _ : state) {
    // A new small list for each pass keeps rows of an earlier import from counting; a wrong row
    // count marks the run as failed.
    GridTable list(2, 5);
    if (ImportFromExcel(list, kWithZ, desk.session).rows != rows) state.SkipWithError("rows lost");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ExcelImport)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvo
