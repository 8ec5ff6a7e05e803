#pragma once
// A lot's corners as rows of the point list, made from their points by the coordinate rule that
// the SIMA/R tab applies, so that a lot is measured in the list's own terms.

#include "base/grid_table.h"
#include "plotting/lot_ring.h"
#include "sima/sima_lots.h"
#include "sima/sima_reader.h"

namespace kelvo {

// One row per corner that names a point, in boundary order: name, X, Y, Z and PLOT No. 1 to n.
GridTable LotPointList(const SimaLot& lot, const SimaReadOptions& options);

// The lot as a plot draws it, named by its name (its number when it has none). An incomplete lot
// raises KelvoError naming its missing corners; a coordinate that is no number counts as 0, as
// the plot reads it.
PlotLot LotToPlot(const SimaLot& lot, const SimaReadOptions& options);

}  // namespace kelvo
