#pragma once
// A lot drawn with a plot: its boundary as a closed polyline through its corners in order, on the
// polylines' layer, and its name centred at its centroid, on the point names' layer, as high as
// they are.

#include <string>
#include <vector>

#include "cadlink/AcadCtrl2016.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/plot_options.h"

namespace kelvo {

struct PlotLot {
  std::vector<TAcadPoint> corners;  // in the list's X and Y, at elevation 0
  std::u16string name;
  bool operator==(const PlotLot&) const = default;
};

// The centroid of the area the ring encloses; the mean of its corners where it encloses none.
TAcadPoint RingCentroid(const std::vector<TAcadPoint>& corners);

// Returns the number of vertices and texts written (none for a lot of no corner).
int AddLotEntities(DxfTagSink& dxf, const PlotLot& lot, const PlotOptions& options, double sizeFactor);

}  // namespace kelvo
