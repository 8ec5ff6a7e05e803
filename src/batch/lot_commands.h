#pragma once
// The lots (画地) of a SIMA file in kelvo-batch: their areas (area --lots), one lot's table
// (area --lot) and the lots as text (sima-read --lots).

#include <string>
#include <vector>

#include "area/parcel_area.h"
#include "area/registered_area.h"
#include "base/grid_table.h"
#include "batch/batch_command.h"
#include "sima/lot_records.h"
#include "sima/sima_lots.h"
#include "sima/sima_reader.h"

namespace kelvo {

// The warning of an area's shape (too few points, crossing sides, not checked) in the catalogue's
// words; the sides' joint is worded in the language.
BatchText ShapeText(const ParcelArea& area, BatchLanguage language);

// "lot L: no point for P9, P10" for a lot with corners that name no point.
BatchText MissingCornersWarning(const SimaLot& lot);

// The lot named TEXT, else the lot numbered TEXT; BatchError when none or more than one is.
const SimaLot& ChosenLot(const std::vector<SimaLot>& lots, const std::u16string& text);

// A heading and one row per lot: number, name, double area, area and 地積. A lot without an area
// (incomplete, too few points, a cell that is no number) has its values empty and a warning.
void PrintLotAreas(const std::vector<SimaLot>& lots, const SimaReadOptions& options, LandCategory category,
                   BatchStreams& io);

// One row per corner: the lot's number and name, the corner's point number and name, and X, Y
// and Z as the point list gets them (empty for a corner that names no point).
GridTable LotCornerRows(const std::vector<SimaLot>& lots, const SimaReadOptions& options);

// What a reading of the lots leaves out or could not find, as warnings.
void WarnOfLots(const SimaLots& lots, BatchStreams& io);

// What the save changed in the lots (see LotChangesByWriting), as warnings.
void WarnOfLotChanges(const std::vector<LotChange>& changes, BatchStreams& io);

}  // namespace kelvo
