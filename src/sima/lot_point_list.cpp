/*
 * Converts a lot's corners into point-list rows with the reader's coordinate rule, then builds the
 * plotted ring from those rows, so that list and drawing share the same converted values.
 */
#include "sima/lot_point_list.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {

GridTable LotPointList(const SimaLot& lot, const SimaReadOptions& options) {
  GridTable rows(1, 5);
  rows.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  for (const LotCorner& corner : lot.corners) {
    if (!corner.point) continue;
    const SimaPoint& point = *corner.point;
    const PointCoordinates xyz = ConvertCoordinates(point.x, point.y, point.z, options);
    // Taken before the table grows: the header is row 0, so the first corner gets row 1 and PLOT
    // No. 1.
    const int row = rows.RowCount();
    rows.SetRowCount(row + 1);
    rows.SetRow(row, {point.name, xyz.x, xyz.y, xyz.z, FormatInt(row)});
  }
  return rows;
}

PlotLot LotToPlot(const SimaLot& lot, const SimaReadOptions& options) {
  // Checked first, because LotPointList leaves out corners without a point and the ring would
  // close across the gap.
  if (!lot.Complete()) throw KelvoError(MissingCornersText(lot));
  PlotLot ring;
  ring.name = lot.name.empty() ? lot.number : lot.name;
  const GridTable rows = LotPointList(lot, options);
  for (int r = 1; r < rows.RowCount(); ++r)
    ring.corners.push_back({ReadReal(rows.Cell(r, 1)), ReadReal(rows.Cell(r, 2)), 0});
  return ring;
}

}  // namespace kelvo
