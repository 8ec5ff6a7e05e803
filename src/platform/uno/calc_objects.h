#pragma once
// The spreadsheet's automation objects as the spreadsheet operations call them (application,
// workbook, worksheet, ranges and cells), answered by a LibreOffice Calc document.

#include <memory>

#include "platform/automation.h"

namespace kelvo::uno {

class CalcOffice;

// The application: "ActiveWorkBook" is the spreadsheet document the user works in, or empty.
AutoObjectPtr MakeCalcApplication(std::shared_ptr<CalcOffice> office);

}  // namespace kelvo::uno
