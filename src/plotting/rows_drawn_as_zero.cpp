/*
 * Chooses which columns and rows of the grid are searched for coordinates that would be taken as
 * 0.
 */
#include "plotting/rows_drawn_as_zero.h"

#include "base/numbers.h"
#include "plotting/plot_range.h"

namespace kelvo {
namespace {

constexpr int kPlotNoColumn = 4;

}  // namespace

RowsTakenAsZero PlotRowsTakenAsZero(const GridTable& points, const PlotOptions& options, bool zeroZ) {
  std::function<bool(int)> drawn;
  const PlotRange range(options.range);
  // With fewer than two data rows the plot range filters even when polylines are on; otherwise
  // drawn stays empty, meaning no filter.
  if (!(options.polylines && points.DataRowCount() >= 2))
    drawn = [&](int row) { return range.Contains(ReadInt(points.Cell(row, kPlotNoColumn))); };
  return zeroZ ? FindRowsTakenAsZero(points, {1, 2}, drawn) : FindRowsTakenAsZero(points, {1, 2, 3}, drawn);
}

RowsTakenAsZero TableRowsTakenAsZero(const GridTable& points, bool zColumn) {
  return zColumn ? FindRowsTakenAsZero(points, {1, 2, 3}) : FindRowsTakenAsZero(points, {1, 2});
}

}  // namespace kelvo
