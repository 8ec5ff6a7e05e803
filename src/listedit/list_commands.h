#pragma once
// The point list's context-menu commands for pasting and clearing. Copying is clipboard_text.h;
// sorting is sort_commands.h, tidying sorting.h.

#include "base/grid_table.h"
#include "cadlink/AcadCtrl2016.h"
#include "listedit/clipboard_text.h"

namespace kelvo {

inline constexpr int kPlotNoColumn = 4;

// Writes the lines from the selection's top-left cell on, growing the grid so that the rows
// from the current row on can hold them. With `repeat`, the block is written again below itself
// as often as it fits in the selection's rows. Fields beyond the last column are dropped, and the
// header row is never written. Returns true when the row count changed. Does not renumber.
bool PasteBlock(GridTable& grid, const GridCursor& cursor, const GridSelection& selection,
                const PastedLines& lines, bool repeat = false);

// Menu "paste from the current cell": PasteBlock, then renumber. True when the row count changed.
bool PasteAtCurrentCell(GridTable& pointList, const GridCursor& cursor, const GridSelection& selection,
                        std::u16string_view clipboardText);
// Menu "paste from the first cell": line i to row 1 + i from column 0, then renumber.
void PasteAtFirstCell(GridTable& pointList, std::u16string_view clipboardText);

// Empties every cell of the selection (the header row excepted).
void ClearCells(GridTable& grid, const GridSelection& selection);
// Menu "clear the selection": ClearCells, then renumber.
void ClearSelection(GridTable& pointList, const GridSelection& selection);
// Menu "clear the displayed data": one empty data row numbered 1.
void ClearDisplayedData(GridTable& pointList);
// Menu "clear the internal data": the displayed data and the eight harvested entity lists.
void ClearInternalData(GridTable& pointList, HarvestedEntities& harvested);

}  // namespace kelvo
