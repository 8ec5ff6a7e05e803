/*
 * Turns the table options and the size factor into positions, and draws the vertical rules and
 * headings from them. The table's top left corner is the origin, and y falls below zero going
 * down.
 */
#include "plotting/table_layout.h"

#include <string_view>

namespace kelvo {

// With the default widths 25 and 30, row height 5, factor 2 and no Z column, the widths become 50
// and 60, `right` is 50 + 2 * 60 = 170, and cellX is 10, 100, 160. `yx` swaps the grid columns
// shown, not the positions.
TableLayout::TableLayout(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor)
    : rowHeight(sizeFactor * options.rowHeight),
      nameWidth(sizeFactor * options.nameWidth),
      valueWidth(sizeFactor * options.valueWidth),
      textHeight(sizeFactor * options.textHeight),
      columns(options.zColumn ? 4 : 3),
      rows(points.RowCount()),
      lineLayer(options.lineLayer),
      textLayer(options.textLayer),
      right(nameWidth + (columns - 1) * valueWidth),
      sourceColumn{0, yx ? 2 : 1, yx ? 1 : 2, 3} {
  // Names one row height in from the left border, values one row height in from their column's right.
  cellX.emplace_back(rowHeight);
  for (int c = 1; c < columns; ++c) cellX.emplace_back(nameWidth + c * valueWidth - rowHeight);
}

void AddTableColumns(DxfTagSink& dxf, const TableLayout& layout) {
  const DxfReal bottom(-layout.rows * layout.rowHeight);
  AddTableVerticalLine(dxf, layout.lineLayer, DxfReal(0), bottom);
  // Rule c closes column c on its right, so the last one stands at `right`.
  for (int c = 0; c < layout.columns; ++c)
    AddTableVerticalLine(dxf, layout.lineLayer, DxfReal(layout.nameWidth + c * layout.valueWidth), bottom);

  const DxfReal headingY(-layout.rowHeight / 2);
  const std::u16string_view headings[4] = {u"測点", u"X座標", u"Y座標", u"Z座標"};
  const double nameWidth = layout.nameWidth, valueWidth = layout.valueWidth;
  const double headingX[4] = {nameWidth / 2, nameWidth + valueWidth / 2, nameWidth + 3 * valueWidth / 2,
                              nameWidth + 5 * valueWidth / 2};
  for (int c = 0; c < layout.columns; ++c)
    AddTableText(dxf, layout.textLayer, TableTextKind::Heading, DxfReal(headingX[c]), headingY,
                 layout.textHeight, headings[c]);
}

}  // namespace kelvo
