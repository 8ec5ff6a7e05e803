#pragma once
// The rows whose coordinates a plot or a table draws as 0 because their cells hold no number
// (see base/rows_taken_as_zero.h), for the window's status bar and kelvo-batch alike.

#include "base/grid_table.h"
#include "base/rows_taken_as_zero.h"
#include "plotting/plot_options.h"

namespace kelvo {

// X, Y and Z (not Z when every point is plotted at elevation 0) of the rows the plot draws: every
// row when it draws polylines, else the rows whose PLOT No. the plot range selects.
RowsTakenAsZero PlotRowsTakenAsZero(const GridTable& points, const PlotOptions& options, bool zeroZ);

// X and Y of every data row, and Z with the Z column. An empty cell is left out of the table.
RowsTakenAsZero TableRowsTakenAsZero(const GridTable& points, bool zColumn);

}  // namespace kelvo
