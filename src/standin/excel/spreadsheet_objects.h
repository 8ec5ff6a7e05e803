#pragma once
// The stand-in spreadsheet's automation object model, answering calls by name as the real one
// does for the calls Kelvo makes:
//   Application: ActiveWorkBook (Empty when no workbook is open), ActiveSheet, Name, Hwnd,
//                Selection (of the active sheet)
//   Workbook:    Name, ActiveSheet, Sheets / Worksheets (the collection, or Sheets(i | name)), Activate,
//                Close (without saving)
//   Sheets:      Count, Item(i | name)
//   Worksheet:   Name, Index, Rows([n]), Columns([n]), Cells([row, col]), Activate
//   Range:       Select (only on the active sheet, as the real one), Value get and put (one cell),
//                Row, Column, PrefixCharacter, Address ("$B$4", "$C:$C", "$5:$5", "$A$1:$B$2")
// The objects hold their engine objects weakly: once a workbook is closed, its objects fail.

#include <memory>

#include "platform/automation.h"
#include "platform/window_system.h"
#include "standin/excel/spreadsheet.h"

namespace kelvo::standin {

AutoObjectPtr MakeApplicationObject(std::weak_ptr<Spreadsheet> spreadsheet, WindowHandle window);
AutoObjectPtr MakeWorkbookObject(std::weak_ptr<Workbook> workbook);
AutoObjectPtr MakeWorksheetObject(std::weak_ptr<Worksheet> worksheet);

}  // namespace kelvo::standin
