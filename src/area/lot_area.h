#pragma once
// The area of a SIMA lot, computed as the area tab computes the point list's: over the lot's
// corners in boundary order, in the list's coordinates.

#include <string>

#include "area/area_table.h"
#include "area/parcel_area.h"
#include "cadlink/cad_session.h"
#include "sima/sima_lots.h"
#include "sima/sima_reader.h"

namespace kelvo {

// A lot with a corner that names no point has no area: KelvoError names the missing corners.
ParcelArea ComputeLotArea(const SimaLot& lot, const SimaReadOptions& options);

// "求積表 作表" for a lot: DrawAreaTable over its corners (the options' range is not used). An
// incomplete lot is refused before the CAD is spoken to.
void DrawLotAreaTable(const SimaLot& lot, const SimaReadOptions& readOptions, AreaTableOptions options,
                      CadSession& cad, const std::u16string& scratchPath);

}  // namespace kelvo
