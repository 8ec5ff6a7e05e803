/*
 * Turns editing keys into changes to the table or the clipboard. Delete and Insert are tried
 * first, then the Ctrl keys, and a key zeroed in the first stage matches nothing in the second.
 * Row edits and single-cell clearing leave the key set.
 */
#include "listedit/grid_keys.h"

#include "listedit/clipboard_text.h"
#include "listedit/list_commands.h"

namespace kelvo {
namespace {

// The last data row is refused. Moving the row to the end first lets the smaller row count drop
// it.
void DeleteRow(GridTable& table, int row) {
  if (row < 1 || row >= table.RowCount() || table.DataRowCount() <= 1) return;
  table.MoveRow(row, table.RowCount() - 1);
  table.SetRowCount(table.RowCount() - 1);
}

void InsertEmptyRow(GridTable& table, int row) {
  if (row < 1 || row >= table.RowCount()) return;
  table.SetRowCount(table.RowCount() + 1);
  table.MoveRow(table.RowCount() - 1, row);
  for (int col = 0; col < table.ColCount(); ++col) table.SetCell(row, col, {});
}

}  // namespace

void HandleGridKeys(KeyedGrid& grid, int& key, ShiftState shift, TextClipboard& clipboard) {
  if (key == kKeyDelete) {
    if (shift.shift) {
      DeleteRow(grid.table, grid.cursor.row);
    } else if (!grid.selection.IsSingleCell()) {
      ClearCells(grid.table, grid.selection);
      key = 0;
    } else if (!grid.editing && grid.cursor.row >= 1) {
      // With the cell's editor open, Delete leaves both cell and key alone.
      grid.table.SetCell(grid.cursor.row, grid.cursor.col, {});
    }
  } else if (key == kKeyInsert && shift.shift) {
    InsertEmptyRow(grid.table, grid.cursor.row);
  }

  if (!shift.ctrl) return;
  if (key == kKeyC || key == kKeyX) {
    clipboard.SetText(SelectionText(grid.table, grid.selection));
    if (key == kKeyX) ClearCells(grid.table, grid.selection);
    key = 0;
  } else if (key == kKeyV) {
    PasteBlock(grid.table, grid.cursor, grid.selection, SplitPastedText(clipboard.Text()), /*repeat=*/true);
    key = 0;
  }
}

}  // namespace kelvo
