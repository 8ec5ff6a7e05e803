#pragma once
// The area of a SIMA lot, computed as the area tab computes the point list's: over the lot's
// corners in boundary order, in the list's coordinates.

#include "area/parcel_area.h"
#include "sima/sima_lots.h"
#include "sima/sima_reader.h"

namespace kelvo {

// A lot with a corner that names no point has no area: KelvoError names the missing corners.
ParcelArea ComputeLotArea(const SimaLot& lot, const SimaReadOptions& options);

}  // namespace kelvo
