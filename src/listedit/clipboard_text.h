#pragma once
// The clipboard text of the grids: one line per row, cells separated by TAB, every line ended by
// CR LF (the last one included); no header line, no quoting.

#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"

namespace kelvo {

using PastedLines = std::vector<std::vector<std::u16string>>;

// The selected cells, row by row.
std::u16string SelectionText(const GridTable& grid, const GridSelection& selection);
// Name, X and Y of every data row of the point list (no Z, no PLOT No.).
std::u16string PointListText(const GridTable& pointList);
// Lines end at CR LF, LF or CR; a final line end starts no further line, and a last line without
// one counts. Each line cut at every TAB; a text without any TAB whose lines split evenly at
// commas (SplitsEvenlyAtCommas) is cut at the commas instead.
PastedLines SplitPastedText(std::u16string_view text);

}  // namespace kelvo
