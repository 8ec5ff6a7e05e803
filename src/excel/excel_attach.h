#pragma once
// Attaching to the running spreadsheet, and moving its selection to the row or column a picker
// points at so that the user sees it there. Nothing here reports a missing or failing
// spreadsheet: EXcelHandle 0 afterwards is the whole answer.

#include <string>

#include "excel/excel_connection.h"
#include "platform/spreadsheet_program.h"
#include "platform/ui_host.h"

namespace kelvo {

// What the spreadsheet operations work with: the window's connection and the outside world.
struct ExcelSession {
  ExcelConnection& connection;
  WindowSystem& windows;
  Automation& automation;
  UiHost& ui;  // for the caption "Kelvo - Book1 [ Sheet1 ] "
};

// Finds the spreadsheet's main window and, when there is one, takes the running application,
// its active workbook and that workbook's active sheet, naming both in the caption. An automation
// error leaves EXcelHandle 0 and keeps whatever was done before it.
void GetExcelApp(const ExcelSession& session);

// Selects worksheet row `row` of the sheet stored at the last attach (attaching only when not
// attached) and brings the spreadsheet to the front. Nothing for row 0 or below.
void ExcelRowSelect(const ExcelSession& session, int row);

// Attaches anew, then selects worksheet column `col` (1 = A) and brings the spreadsheet to the
// front. Nothing for col 0 or below.
void ExcelColSelect(const ExcelSession& session, int col);

// The letter a column picker shows for its position: "A" for 0 up to "Z" for 25 (positions
// outside are held to that range).
std::u16string ColumnLetter(int position);

}  // namespace kelvo
