#pragma once
// The entities of a coordinate table straight into the file's bytes: the same bytes as
// AddTableEntities writes group by group, formatted in chunks of rows on two cores and handed on
// in order.

#include <cstddef>

#include "base/grid_table.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/table_options.h"

namespace kelvo {

inline constexpr size_t kTableChunkRows = 2048;

void WriteTableEntities(DxfByteStream& dxf, const GridTable& points, const TableOptions& options, bool yx,
                        double sizeFactor, int decimals, size_t chunkRows = kTableChunkRows);

}  // namespace kelvo
