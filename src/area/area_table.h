#pragma once
// The coordinate area table (座標求積表) as DXF, composed like the coordinate table (same rules,
// texts, layers and sizes) with its top-left corner at the origin: columns 測点, X座標, Y座標,
// (Yn+1 − Yn−1) and Xn(Yn+1 − Yn−1), one row per point, then the rows 倍面積, 面積 and 地積.
// The coordinates show the table's decimals; the differences, products and sums every digit
// that the cells give.

#include <string>

#include "area/parcel_area.h"
#include "area/registered_area.h"
#include "dxf/dxf_tag_writer.h"
#include "plotting/table_options.h"

namespace kelvo {

struct AreaTableOptions {
  TableOptions
      table;  // sizes, decimals and layers of the coordinate table; the Z column and 1/1000 are not used
  LandCategory category = LandCategory::Residential;
  std::u16string range;  // the plot range: which rows are corners (empty: every row)
  bool operator==(const AreaTableOptions&) const = default;
};

// The product column is wider than the others: its values carry the decimals of X and Y together.
inline constexpr double kProductColumnWidths = 1.5;

void AddAreaTableEntities(DxfTagSink& dxf, const ParcelArea& area, const AreaTableOptions& options,
                          double sizeFactor, int decimals);
void ComposeAreaTableDxf(DxfTagSink& dxf, const ParcelArea& area, const AreaTableOptions& options,
                         double sizeFactor, int decimals);
std::string ComposeAreaTableDxf(const ParcelArea& area, const AreaTableOptions& options, double sizeFactor,
                                int decimals);

}  // namespace kelvo
