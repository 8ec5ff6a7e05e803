#pragma once
// How the point list draws its cells: coordinates and "PLOT No." right-aligned, and the
// "PLOT No." cells of the rows that a non-blank plot range leaves out greyed, so the range shows
// at once what it selects.

#include <string_view>

namespace kelvo {

enum class CellColours {
  Grid,    // the grid's own colours (normal or selected)
  Normal,  // white background, black text, also when selected
  Greyed,  // grey background (128, 128, 128), white text, also when selected
};

struct PointListCellLook {
  bool rightAligned = false;
  CellColours colours = CellColours::Grid;
  bool operator==(const PointListCellLook&) const = default;
};

// Row 0 is the header, column 4 the "PLOT No." column; the highlight tests the row index.
PointListCellLook LookOfPointListCell(int col, int row, std::u16string_view range);

}  // namespace kelvo
