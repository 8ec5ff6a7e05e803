#include "plotting/point_list_look.h"

#include "base/numbers.h"
#include "plotting/plot_range.h"

namespace kelvo {

PointListCellLook LookOfPointListCell(int col, int row, std::u16string_view range) {
  if (row <= 0 || col <= 0 || col > 4) return {};
  if (col < 4) return {true, CellColours::Grid};
  // A range of blanks selects nothing when plotting, but the list shows it as no range at all.
  const bool greyed = !TrimBlanks(range).empty() && !IsInPlotRange(range, row);
  return {true, greyed ? CellColours::Greyed : CellColours::Normal};
}

}  // namespace kelvo
