#pragma once
// A lot made from the point list: its corners are the rows of the plot range that SIMA/W writes,
// in list order, each at the place SIMA/W writes its row's point (named as in the list), so that
// the lot is written with the file's points.

#include <string>
#include <string_view>

#include "base/grid_table.h"
#include "sima/sima_lots.h"
#include "sima/sima_writer.h"

namespace kelvo {

// Fewer than three corners raise KelvoError saying so; a name head beyond 32 bits raises
// ConversionError as the build does.
SimaLot LotFromPointList(const GridTable& pointList, std::u16string_view range,
                         const SimaWriteOptions& options, std::u16string number, std::u16string name);

}  // namespace kelvo
