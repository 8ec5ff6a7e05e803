#include "excel/excel_transfer.h"

#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/numbers.h"
#include "excel/sheet_cells.h"
#include "excel/sheet_entry_text.h"
#include "excel/transfer_progress.h"

namespace kelvo {
namespace {

constexpr int kPlotNoColumn = 4;

struct MappedColumn {
  int listCol;
  int sheetCol;  // from 1
  SheetColumnRole role;
  bool endsImportWhenEmpty;
};

// In the order the cells of a row are visited: name, X, Y, then Z when it takes part.
std::vector<MappedColumn> MappedColumns(const ExcelColumns& c) {
  std::vector<MappedColumn> mapped{{0, c.name + 1, SheetColumnRole::Text, false},
                                   {1, c.x + 1, SheetColumnRole::Coordinate, true},
                                   {2, c.y + 1, SheetColumnRole::Coordinate, true}};
  if (c.withZ) mapped.push_back({3, c.z + 1, SheetColumnRole::Coordinate, false});
  return mapped;
}

AutoObject& ActiveSheet(const ExcelConnection& c) {
  if (!c.WorkSheet) throw AutomationError(u"オブジェクトが必要です");
  return *c.WorkSheet;
}

// One worksheet row, or nothing when its X or Y is empty (the end of the list in the sheet).
std::optional<GridTable::Row> ReadRow(AutoObject& sheet, const std::vector<MappedColumn>& mapped,
                                      int sheetRow, int colCount) {
  GridTable::Row row(static_cast<size_t>(colCount));
  for (const auto& m : mapped) {
    std::u16string text = ReadSheetCell(sheet, sheetRow, m.sheetCol);
    if (text.empty()) {
      if (m.endsImportWhenEmpty) return std::nullopt;
      continue;
    }
    if (m.listCol < colCount) row[m.listCol] = std::move(text);
  }
  return row;
}

// A transfer ends at once where the spreadsheet does not run, and the status bar says why.
bool AttachedOrSay(const ExcelSession& session) {
  GetExcelApp(session);
  if (session.connection.EXcelHandle != kNoWindow) return true;
  session.ui.SetStatusText(kExcelNotRunningStatus);
  return false;
}

}  // namespace

ExcelImportResult ImportFromExcel(GridTable& pointList, const ExcelColumns& columns,
                                  const ExcelSession& session) {
  ExcelImportResult result;
  if (!AttachedOrSay(session)) return result;
  result.attached = true;
  pointList.SetRowCount(1);
  // Rows are gathered first and put into the list once: growing the table row by row would cost
  // time in proportion to the square of the rows.
  std::vector<GridTable::Row> rows;
  const auto mapped = MappedColumns(columns);
  {
    TransferProgress progress(session.ui, u"Excel から", 0);
    try {
      AutoObject& sheet = ActiveSheet(session.connection);
      for (int sheetRow = columns.startRow;; ++sheetRow) {
        auto row = ReadRow(sheet, mapped, sheetRow, pointList.ColCount());
        if (!row) break;
        rows.push_back(std::move(*row));
        if (!progress.RowDone(static_cast<int>(rows.size()))) {
          result.stopped = true;
          break;
        }
      }
      result.finished = true;
    } catch (const AutomationError&) {
      // The sheet stopped answering or a cell held an error value: keep what was read.
      result.stoppedAnswering = !session.automation.IsRunning(kExcelProgId);
    }
  }
  pointList.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (size_t i = 0; i < rows.size(); ++i) pointList.SetRow(static_cast<int>(i) + 1, rows[i]);
  if (result.finished) pointList.Renumber(kPlotNoColumn);
  result.rows = pointList.DataRowCount();
  const std::u16string count = FormatInt(result.rows);
  if (result.stoppedAnswering) {
    result.report = u"表計算ソフトが応答しなくなりました (それまでに " + count + u" 行を読み込みました)";
    session.connection.EXcelHandle = kNoWindow;
    session.connection.Release();
  } else if (result.stopped) {
    result.report = u"Excel からの読み込みを " + count + u" 行で中止しました";
  } else if (result.finished && result.rows >= TransferProgress::kShownFromRow) {
    result.report = u"Excel から " + count + u" 行を読み込みました";
  }
  if (!result.report.empty()) session.ui.SetStatusText(result.report);
  return result;
}

void ExportToExcel(const GridTable& list, const ExcelColumns& columns, const ExcelSession& session) {
  if (!AttachedOrSay(session)) return;
  const int total = list.DataRowCount();
  if (total == 0) {
    session.ui.SetStatusText(kNoRowsToSendStatus);
    return;
  }
  AutoObject& sheet = ActiveSheet(session.connection);
  const auto mapped = MappedColumns(columns);
  TransferProgress progress(session.ui, u"Excel へ", total);
  int r = 1;
  try {
    for (; r <= total; ++r) {
      const int sheetRow = columns.startRow + r - 1;
      for (const auto& m : mapped) {
        SelectSheetCell(sheet, sheetRow, m.sheetCol);
        const CellText text = list.Cell(r, m.listCol);
        if (!text.empty()) WriteSheetCell(sheet, sheetRow, m.sheetCol, SheetEntryText(text, m.role));
      }
      if (!progress.RowDone(r)) {
        session.ui.SetStatusText(u"Excel への書き込みを " + FormatInt(r) + u" 行で中止しました");
        return;
      }
    }
  } catch (const AutomationError&) {
    if (!session.automation.IsRunning(kExcelProgId)) {
      session.ui.SetStatusText(u"表計算ソフトが応答しなくなりました (それまでに " + FormatInt(r - 1) +
                               u" 行を書き込みました)");
      session.connection.EXcelHandle = kNoWindow;
    }
    throw;
  }
  if (total >= TransferProgress::kShownFromRow)
    session.ui.SetStatusText(u"Excel へ " + FormatInt(total) + u" 行を書き込みました");
}

}  // namespace kelvo
