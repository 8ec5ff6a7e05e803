#pragma once
// A ruled coordinate table of the whole point list, composed with its top-left corner at the
// origin: rules, headings "測点", "X座標", "Y座標" (and "Z座標"), and one row per data row. The YX
// table fills the "X座標" column from the Y values and the "Y座標" column from the X values.

#include <string>
#include <string_view>

#include "base/grid_table.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/table_options.h"

namespace kelvo {

// The decimals text read as an integer; anything else throws ConversionError naming the text.
int ReadTableDecimals(std::u16string_view text);

void AddTableEntities(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                      double sizeFactor, int decimals);

// The whole file: prologue, the table, epilogue.
void ComposeTableDxf(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                     double sizeFactor, int decimals);
std::string ComposeTableDxf(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor,
                            int decimals);

}  // namespace kelvo
