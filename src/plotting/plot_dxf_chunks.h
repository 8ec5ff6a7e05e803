#pragma once
// The entities of a plot straight into the file's bytes: the same bytes as AddPlotEntities writes
// group by group, formatted in chunks of points on two cores and handed on in order. A plot of a
// hundred thousand points writes half a million entities, and this is what keeps its pace near
// the disk's.

#include <cstddef>

#include "base/grid_table.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/plot_list.h"
#include "plotting/plot_options.h"

namespace kelvo {

// Points formatted together; a chunk of every kind of entity makes about a megabyte.
inline constexpr size_t kPlotChunkPoints = 2048;

// The entities of AddPlotEntities for the plot list `list`, or, without one, for the data rows of
// `points` in their order as BuildPlotList would list them (z 0 with zeroZ). Returns the number
// of vertices, points, circles and labels written.
int WritePlotEntities(DxfByteStream& dxf, const PlotList* list, const GridTable& points, bool zeroZ,
                      const PlotOptions& options, double sizeFactor, size_t chunkPoints = kPlotChunkPoints);

}  // namespace kelvo
