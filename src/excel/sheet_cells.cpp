/*
 * Selects, reads and writes single worksheet cells through automation, fetching the cell object
 * afresh for each operation on it.
 */
#include "excel/sheet_cells.h"

namespace kelvo {
namespace {
AutoObjectPtr Cell(AutoObject& sheet, int row, int col) {
  return sheet.GetObject(u"Cells", {Variant::Int(row), Variant::Int(col)});
}
}  // namespace

void SelectSheetCell(AutoObject& sheet, int row, int col) {
  Cell(sheet, row, col)->Call(u"Select");
}

std::u16string ReadSheetCell(AutoObject& sheet, int row, int col) {
  // A selection that fails throws here, before the value is asked for.
  SelectSheetCell(sheet, row, col);
  return Cell(sheet, row, col)->Get(u"Value").AsText();
}

void WriteSheetCell(AutoObject& sheet, int row, int col, const std::u16string& text) {
  Cell(sheet, row, col)->Put(u"Value", Variant::Text(text));
}

}  // namespace kelvo
