/*
 * Lays out a computed ParcelArea as table rules and texts, with y running down from 0 in negative
 * values. The composing functions check the sizes and put the DXF prologue and epilogue around the
 * entities; the one that returns a string runs the other on a byte stream, so both give the same
 * tags. AddAreaTableEntities does not check the sizes itself.
 */
#include "area/area_table.h"

#include <algorithm>

#include "plotting/dxf_entities.h"
#include "plotting/entity_sizes.h"

namespace kelvo {
namespace {

constexpr int kSummaryRows = 3;

}  // namespace

void AddAreaTableEntities(DxfTagSink& dxf, const ParcelArea& area, const AreaTableOptions& options,
                          double sizeFactor, int decimals) {
  const TableOptions& look = options.table;
  const double rowHeight = sizeFactor * look.rowHeight;
  const double nameWidth = sizeFactor * look.nameWidth;
  const double valueWidth = sizeFactor * look.valueWidth;
  const double productWidth = kProductColumnWidths * valueWidth;
  const DxfSize textHeight(sizeFactor * look.textHeight);
  const DxfLayer lineLayer(look.lineLayer);
  const DxfLayer textLayer(look.textLayer);
  const int pointRows = static_cast<int>(area.rows.size());
  // One heading row, the points and the summary: four points give 1 + 4 + 3 = 8 rows, hence nine
  // horizontal rules.
  const int rows = 1 + pointRows + kSummaryRows;
  // ExactDecimal throws for a scale outside 0 to kMostScale. Within it, a large count of decimals
  // can still overflow when Rounded adds zeros.
  decimals = std::clamp(decimals, 0, ExactDecimal::kMostScale);

  // Column borders from the left; the product column is the last.
  const double borders[6] = {0,
                             nameWidth,
                             nameWidth + valueWidth,
                             nameWidth + 2 * valueWidth,
                             nameWidth + 3 * valueWidth,
                             nameWidth + 3 * valueWidth + productWidth};
  const DxfReal right(borders[5]);
  for (int k = 0; k <= rows; ++k) AddTableHorizontalLine(dxf, lineLayer, DxfReal(-k * rowHeight), right);
  // The summary rows span the columns before the product column: the rules between those end
  // with the points.
  const DxfReal bottom(-rows * rowHeight);
  const DxfReal pointsBottom(-(1 + pointRows) * rowHeight);
  for (int c = 0; c < 6; ++c) {
    // With four points, borders 1 to 3 end at 5 row heights and borders 0, 4 and 5 run on to 8.
    const bool spansSummary = c == 0 || c >= 4;
    AddTableVerticalLine(dxf, lineLayer, DxfReal(borders[c]), spansSummary ? bottom : pointsBottom);
  }

  const DxfReal headingY(-rowHeight / 2);
  // The minus signs are code page 932's own (U+FF0D): it has no U+2212, which Windows writes as "?".
  const std::u16string_view headings[5] = {u"測点", u"X座標", u"Y座標", u"(Yn+1 － Yn－1)",
                                           u"Xn(Yn+1 － Yn－1)"};
  for (int c = 0; c < 5; ++c)
    AddTableText(dxf, textLayer, TableTextKind::Heading, DxfReal((borders[c] + borders[c + 1]) / 2), headingY,
                 textHeight, headings[c]);

  // Names one row height in from the left border, values one row height in from their column's right.
  const DxfReal nameX(rowHeight);
  // Entry c serves column c + 1, whose right border is borders[c + 2], because the name column
  // holds no value.
  const DxfReal valueX[4] = {DxfReal(borders[2] - rowHeight), DxfReal(borders[3] - rowHeight),
                             DxfReal(borders[4] - rowHeight), DxfReal(borders[5] - rowHeight)};
  for (int u = 1; u <= pointRows; ++u) {
    const AreaRow& row = area.rows[u - 1];
    const DxfReal y(-u * rowHeight - rowHeight / 2);
    if (!row.name.empty()) AddTableText(dxf, textLayer, TableTextKind::Name, nameX, y, textHeight, row.name);
    // Rounding touches only the printed coordinates. The products come from the unrounded ones: an
    // X of 1.25 shown as 1.3 with a difference of 2.00 still gives 2.5000.
    const std::u16string values[4] = {row.x.Rounded(decimals).Text(), row.y.Rounded(decimals).Text(),
                                      row.dy.Text(), row.product.Text()};
    for (int c = 0; c < 4; ++c)
      AddTableText(dxf, textLayer, TableTextKind::Value, valueX[c], y, textHeight, values[c]);
  }

  // The double area keeps the sign that the order of the corners gives it; the area below it is
  // half its absolute value and so is not negative.
  const std::u16string summary[kSummaryRows][2] = {
      {u"倍面積", area.doubleArea.Text()},
      {u"面積", area.area.Text()},
      {u"地積", RegisteredArea(area.area, options.category).Text()},
  };
  for (int s = 0; s < kSummaryRows; ++s) {
    const DxfReal y(-(1 + pointRows + s) * rowHeight - rowHeight / 2);
    AddTableText(dxf, textLayer, TableTextKind::Name, nameX, y, textHeight, summary[s][0]);
    AddTableText(dxf, textLayer, TableTextKind::Value, valueX[3], y, textHeight, summary[s][1]);
  }
}

void ComposeAreaTableDxf(DxfTagSink& dxf, const ParcelArea& area, const AreaTableOptions& options,
                         double sizeFactor, int decimals) {
  // Checked before the first tag goes to the sink.
  CheckTableSizes(options.table, sizeFactor);
  AddDxfPrologue(dxf);
  AddEntitiesOpener(dxf);
  AddAreaTableEntities(dxf, area, options, sizeFactor, decimals);
  AddDxfEpilogue(dxf);
}

std::string ComposeAreaTableDxf(const ParcelArea& area, const AreaTableOptions& options, double sizeFactor,
                                int decimals) {
  DxfByteStream stream;
  ComposeAreaTableDxf(stream, area, options, sizeFactor, decimals);
  return stream.TakeBytes();
}

}  // namespace kelvo
