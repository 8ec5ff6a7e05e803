/*
 * Writes clipboard fields into a grid and empties cells, starting at row 1 so that the header
 * stays. The point-list commands change cells first and renumber last, because pasting or clearing
 * can overwrite the number column. PasteBlock and ClearCells also serve the grid keys, which skip
 * the renumbering.
 */
#include "listedit/list_commands.h"

#include <algorithm>

namespace kelvo {

bool PasteBlock(GridTable& grid, const GridCursor& cursor, const GridSelection& selection,
                const PastedLines& lines, bool repeat) {
  const int count = static_cast<int>(lines.size());
  const int before = grid.RowCount();
  // Growth counts from the cursor row: with 4 rows, the cursor on row 3 and 2 lines, the grid gets
  // 3 + 2 = 5 rows. An empty paste changes nothing.
  if (count > 0 && cursor.row + count >= before) grid.SetRowCount(cursor.row + count);
  const int top = std::max(selection.top, 1);
  const int left = std::max(selection.left, 0);
  const int lastRow = repeat ? std::min(selection.bottom, grid.RowCount() - 1) : grid.RowCount() - 1;
  for (int i = 0; i < count; ++i) {
    // A short line leaves the cells to its right as they were.
    const int fields = std::min(static_cast<int>(lines[i].size()), grid.ColCount() - left);
    for (int n = 0; n < fields; ++n) {
      grid.SetCell(top + i, left + n, lines[i][n]);
      if (!repeat) continue;
      // Two lines over selected rows 1 to 5 put the first in rows 1, 3 and 5 and the second in 2
      // and 4, so the last copy may be cut short.
      for (int row = top + i + count; row <= lastRow; row += count) grid.SetCell(row, left + n, lines[i][n]);
    }
  }
  return grid.RowCount() != before;
}

bool PasteAtCurrentCell(GridTable& pointList, const GridCursor& cursor, const GridSelection& selection,
                        std::u16string_view clipboardText) {
  const bool grown = PasteBlock(pointList, cursor, selection, SplitPastedText(clipboardText));
  pointList.Renumber(kPlotNoColumn);
  return grown;
}

void PasteAtFirstCell(GridTable& pointList, std::u16string_view clipboardText) {
  const PastedLines lines = SplitPastedText(clipboardText);
  const int count = static_cast<int>(lines.size());
  // The extra row is the header. The grid only grows here, so rows below a shorter paste keep
  // their old cells.
  if (pointList.RowCount() < count + 1) pointList.SetRowCount(count + 1);
  for (int i = 0; i < count; ++i) {
    const int fields = std::min(static_cast<int>(lines[i].size()), pointList.ColCount());
    for (int n = 0; n < fields; ++n) pointList.SetCell(1 + i, n, lines[i][n]);
  }
  pointList.Renumber(kPlotNoColumn);
}

void ClearCells(GridTable& grid, const GridSelection& selection) {
  for (int row = std::max(selection.top, 1); row <= selection.bottom && row < grid.RowCount(); ++row)
    for (int col = selection.left; col <= selection.right; ++col) grid.SetCell(row, col, {});
}

void ClearSelection(GridTable& pointList, const GridSelection& selection) {
  ClearCells(pointList, selection);
  pointList.Renumber(kPlotNoColumn);
}

void ClearDisplayedData(GridTable& pointList) {
  pointList.SetRowCount(2);
  // The remaining data row may hold old cells, so it is emptied before it gets its number.
  for (int col = 0; col < pointList.ColCount(); ++col) pointList.SetCell(1, col, {});
  pointList.Renumber(kPlotNoColumn);
}

void ClearInternalData(GridTable& pointList, HarvestedEntities& harvested) {
  ClearDisplayedData(pointList);
  harvested.HarvestedLines.clear();
  harvested.HarvestedCircles.clear();
  harvested.HarvestedEllipses.clear();
  harvested.HarvestedArcs.clear();
  harvested.HarvestedPolylines.clear();
  harvested.HarvestedVertices.clear();
  harvested.HarvestedPoints.clear();
  harvested.HarvestedTexts.clear();
}

}  // namespace kelvo
