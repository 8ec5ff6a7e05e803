/*
 * Turns a lot into a point list and passes it to the functions that serve any list, after refusing
 * a lot that is not complete.
 */
#include "area/lot_area.h"

#include "area/area_operation.h"
#include "base/errors.h"
#include "sima/lot_point_list.h"

namespace kelvo {

ParcelArea ComputeLotArea(const SimaLot& lot, const SimaReadOptions& options) {
  if (!lot.Complete()) throw KelvoError(MissingCornersText(lot));
  return ComputeParcelArea(LotPointList(lot, options));
}

void DrawLotAreaTable(const SimaLot& lot, const SimaReadOptions& readOptions, AreaTableOptions options,
                      CadSession& cad, const std::u16string& scratchPath) {
  if (!lot.Complete()) throw KelvoError(MissingCornersText(lot));
  // An empty range takes every row; one left over would pick corners by plot number.
  options.range.clear();
  DrawAreaTable(LotPointList(lot, readOptions), options, cad, scratchPath);
}

}  // namespace kelvo
