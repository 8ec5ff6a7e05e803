#include "area/lot_area.h"

#include "platform/errors.h"
#include "sima/lot_point_list.h"

namespace kelvo {

ParcelArea ComputeLotArea(const SimaLot& lot, const SimaReadOptions& options) {
  if (!lot.Complete()) throw KelvoError(MissingCornersText(lot));
  return ComputeParcelArea(LotPointList(lot, options));
}

}  // namespace kelvo
