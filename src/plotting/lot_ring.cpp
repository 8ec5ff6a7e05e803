#include "plotting/lot_ring.h"

#include "plotting/dxf_entities.h"
#include "plotting/plot_dxf.h"

namespace kelvo {

TAcadPoint RingCentroid(const std::vector<TAcadPoint>& corners) {
  TAcadPoint centroid;
  if (corners.empty()) return centroid;
  // Taken from the first corner, so that coordinates far from the origin lose no digits.
  const TAcadPoint& origin = corners.front();
  long double twiceArea = 0, x = 0, y = 0;
  for (size_t k = 0; k < corners.size(); ++k) {
    const TAcadPoint& a = corners[k];
    const TAcadPoint& b = corners[(k + 1) % corners.size()];
    const long double ax = a.x - origin.x, ay = a.y - origin.y, bx = b.x - origin.x, by = b.y - origin.y;
    const long double cross = ax * by - bx * ay;
    twiceArea += cross;
    x += (ax + bx) * cross;
    y += (ay + by) * cross;
  }
  if (twiceArea != 0) {
    centroid.x = origin.x + x / (3 * twiceArea);
    centroid.y = origin.y + y / (3 * twiceArea);
    return centroid;
  }
  for (const TAcadPoint& p : corners) {
    centroid.x += p.x / static_cast<long double>(corners.size());
    centroid.y += p.y / static_cast<long double>(corners.size());
  }
  return centroid;
}

int AddLotEntities(DxfTagSink& dxf, const PlotLot& lot, const PlotOptions& options, double sizeFactor) {
  if (lot.corners.empty()) return 0;
  const DxfLayer ringLayer(options.polylineLayer);
  AddPolylineHeader(dxf, ringLayer, 1);
  for (const TAcadPoint& corner : lot.corners) AddVertex(dxf, ringLayer, DxfCoords({corner.x, corner.y, 0}));
  AddSequenceEnd(dxf);
  const TAcadPoint centre = RingCentroid(lot.corners);
  AddTableText(dxf, DxfLayer(options.nameLayer), TableTextKind::Heading,
               DxfReal(static_cast<double>(centre.x)), DxfReal(static_cast<double>(centre.y)),
               DxfSize(sizeFactor * options.nameHeight), lot.name);
  return static_cast<int>(lot.corners.size()) + 1;
}

}  // namespace kelvo
