#pragma once
// Moving the point list or the TEXT list to and from the active worksheet, cell by cell, at the
// columns and start row of the pickers. Both lists have the same shape here: column 0 the name
// (or text), 1 X, 2 Y, 3 Z.

#include <string>

#include "base/grid_table.h"
#include "excel/excel_attach.h"

namespace kelvo {

inline constexpr char16_t kExcelNotRunningStatus[] = u" Excel が起動していません";
inline constexpr char16_t kNoRowsToSendStatus[] = u" 送る行がありません";

struct ExcelColumns {
  // Column positions 0..25 (A..Z), as the pickers hold them.
  int name = 0;
  int x = 1;
  int y = 2;
  int z = 3;
  bool withZ = false;  // the Z column takes part only while this is on
  int startRow = 1;    // worksheet row of list row 1
  bool operator==(const ExcelColumns&) const = default;
};

struct ExcelImportResult {
  bool attached = false;          // false: the spreadsheet was not reached and the list is untouched
  bool finished = false;          // read to its end (or stopped by Esc) and numbered; the list's display
                                  // options go off
  int rows = 0;                   // data rows now in the list
  bool stopped = false;           // the person pressed Esc: the rows read so far are the list
  bool stoppedAnswering = false;  // the spreadsheet went away during the import
  std::u16string report = {};     // what the status bar says after a long or broken import
  bool operator==(const ExcelImportResult&) const = default;
};

// Replaces the point list by the worksheet's rows from the start row down to the first row
// whose X or Y cell is empty, and numbers them in the PLOT No. column. An empty name or Z is
// kept empty. An automation error or a cell holding an error value ends the import silently:
// the rows read so far stay, unnumbered. Where the spreadsheet itself stopped answering, the
// status bar says how many rows came before, and Kelvo is no longer attached, so that the next
// operation finds a spreadsheet started again. A long import shows its progress and stops at Esc
// (transfer_progress.h). Without a spreadsheet the
// status bar says so.
ExcelImportResult ImportFromExcel(GridTable& pointList, const ExcelColumns& columns,
                                  const ExcelSession& session);

// Writes every data row of the list into the worksheet; an empty list cell leaves its worksheet
// cell as it was (it is still selected). Texts the sheet would alter are written with the
// keep-as-text marker (sheet_entry_text.h). Automation errors reach the caller; the cells
// written so far stay written (a spreadsheet that went away is named in the status bar first,
// with the rows written before). A long export shows its progress and stops at Esc. Without a spreadsheet
// or a row the status bar says why.
void ExportToExcel(const GridTable& list, const ExcelColumns& columns, const ExcelSession& session);

}  // namespace kelvo
