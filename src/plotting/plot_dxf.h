#pragma once
// The DXF text of a plot, composed from the point list alone: the same bytes come out whether a
// CAD is waiting for them or not.

#include <string>

#include "base/grid_table.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/lot_ring.h"
#include "plotting/plot_list.h"
#include "plotting/plot_options.h"

namespace kelvo {

// Polyline flag: 1 closed, + 8 for 3D.
int PolylineFlag(const PlotOptions& options);

// Writes the entities of the plot list: polylines through every entry (a new one at each change
// of the group prefix), then points, circles, point names and coordinate labels for the entries
// that the range selects. The range tests the "PLOT No." of the grid row at each entry's position
// in the list. Returns the number of vertices, points, circles and labels written.
int AddPlotEntities(DxfTagSink& dxf, const PlotList& list, const GridTable& points,
                    const PlotOptions& options, double sizeFactor);

// The whole file: prologue, entities of the point list (grouped, reordered when asked), the lot
// when one is given, epilogue.
struct PlotDxf {
  std::string bytes;
  int entityCount = 0;
};
int ComposePlotDxf(DxfTagSink& dxf, const GridTable& points, const PlotOptions& options, bool zeroZ,
                   double sizeFactor, const PlotLot* lot = nullptr);
PlotDxf ComposePlotDxf(const GridTable& points, const PlotOptions& options, bool zeroZ, double sizeFactor);

}  // namespace kelvo
