#pragma once
// Cell access on the active worksheet as the transfers make it: every access first selects the
// one cell ("Cells", then "Select"), so that the spreadsheet's selection walks along with the
// transfer, and then takes the cell again ("Cells") to read or write its "Value". Rows and
// columns from 1. Failures throw AutomationError.

#include <string>

#include "platform/automation.h"

namespace kelvo {

void SelectSheetCell(AutoObject& sheet, int row, int col);

// The cell's value as text: empty for an empty cell, a number in its shortest general form.
// An error value (#N/A, ...) cannot become text and throws.
std::u16string ReadSheetCell(AutoObject& sheet, int row, int col);

// Sets the cell's value to the text (the cell must have been selected first).
void WriteSheetCell(AutoObject& sheet, int row, int col, const std::u16string& text);

}  // namespace kelvo
