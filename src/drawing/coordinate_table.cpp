/*
 * Draws a grid of points as a ruled table of DXF lines and texts, with the top left corner at the
 * origin and the rows running down into negative y. Row 0 of the grid gives way to fixed headings;
 * in the rows below it, names are copied as they stand and values are parsed, scaled, rounded and
 * printed anew. The entities go to a sink between prologue and epilogue, and the string version
 * runs the same path over a stream in memory.
 */
#include "drawing/coordinate_table.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "drawing/dxf_entities.h"
#include "drawing/rounding.h"
#include "platform/errors.h"

namespace kelvo {
namespace {

// More decimals than this say nothing about a coordinate and would only make texts (and the
// formatting of them) without end.
constexpr int kMostDecimals = 20;

}  // namespace

// Only the upper end is bounded: "25" gives 20, while a negative count is passed on as it is. Text
// that is no integer throws.
int ReadTableDecimals(std::u16string_view text) {
  const std::optional<int32_t> value = ParseInt(text);
  if (!value) throw ConversionError(u"'" + std::u16string(text) + u"' は有効な整数値ではありません");
  return std::min<int32_t>(*value, kMostDecimals);
}

void AddTableEntities(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                      double sizeFactor, int decimals) {
  const double rowHeight = sizeFactor * options.rowHeight;
  const double nameWidth = sizeFactor * options.nameWidth;
  const double valueWidth = sizeFactor * options.valueWidth;
  const DxfSize textHeight(sizeFactor * options.textHeight);
  const int columns = options.zColumn ? 4 : 3;
  const int rows = points.RowCount();
  const DxfLayer lineLayer(options.lineLayer);
  const DxfLayer textLayer(options.textLayer);

  const DxfReal right(nameWidth + (columns - 1) * valueWidth);
  // One line more than there are rows: 3 rows of height 10 give lines at 0, -10, -20 and -30.
  for (int k = 0; k <= rows; ++k) AddTableHorizontalLine(dxf, lineLayer, DxfReal(-k * rowHeight), right);
  const DxfReal bottom(-rows * rowHeight);
  AddTableVerticalLine(dxf, lineLayer, DxfReal(0), bottom);
  for (int c = 0; c < columns; ++c)
    AddTableVerticalLine(dxf, lineLayer, DxfReal(nameWidth + c * valueWidth), bottom);

  const DxfReal headingY(-rowHeight / 2);
  const std::u16string_view headings[4] = {u"測点", u"X座標", u"Y座標", u"Z座標"};
  const double headingX[4] = {nameWidth / 2, nameWidth + valueWidth / 2, nameWidth + 3 * valueWidth / 2,
                              nameWidth + 5 * valueWidth / 2};
  for (int c = 0; c < columns; ++c)
    AddTableText(dxf, textLayer, TableTextKind::Heading, DxfReal(headingX[c]), headingY, textHeight,
                 headings[c]);

  // Names one row height in from the left border, values one row height in from their column's right.
  const int sourceColumn[4] = {0, yx ? 2 : 1, yx ? 1 : 2, 3};
  // With name width 30, value width 40 and row height 10, three columns get 10, 60 and 100.
  std::vector<DxfReal> cellX;
  cellX.emplace_back(rowHeight);
  for (int c = 1; c < columns; ++c) cellX.emplace_back(nameWidth + c * valueWidth - rowHeight);
  for (int u = 1; u < rows; ++u) {
    const DxfReal y(-u * rowHeight - rowHeight / 2);
    for (int c = 0; c < columns; ++c) {
      // With yx the X column reads grid column 2 and the Y column grid column 1; the headings stay
      // where they are.
      const std::u16string_view cell = points.Cell(u, sourceColumn[c]);
      if (cell.empty()) continue;
      if (c == 0) {
        AddTableText(dxf, textLayer, TableTextKind::Name, cellX[0], y, textHeight, cell);
        continue;
      }
      long double value = ReadReal(cell);
      // Scaling comes before rounding so that the decimals count in the unit printed: 12346 at 2
      // decimals becomes 12.346, then 12.35.
      if (options.thousandths) value /= 1000;
      value = RoundToDecimals(value, decimals);
      AddTableText(dxf, textLayer, TableTextKind::Value, cellX[c], y, textHeight,
                   FormatFixed(value, decimals));
    }
  }
}

void ComposeTableDxf(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                     double sizeFactor, int decimals) {
  AddDxfPrologue(dxf);
  AddEntitiesOpener(dxf);
  AddTableEntities(dxf, points, options, yx, sizeFactor, decimals);
  AddDxfEpilogue(dxf);
}

std::string ComposeTableDxf(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor,
                            int decimals) {
  DxfByteStream stream;
  ComposeTableDxf(stream, points, options, yx, sizeFactor, decimals);
  return stream.TakeBytes();
}

}  // namespace kelvo
