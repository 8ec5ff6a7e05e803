#pragma once
// Where the parts of a coordinate table go, in drawing units after the size factor: shared by
// the group-by-group writer and the chunk writer of the table, so that both place alike.

#include <vector>

#include "base/grid_table.h"
#include "plotting/dxf_entities.h"
#include "plotting/table_options.h"

namespace kelvo {

struct TableLayout {
  TableLayout(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor);

  // The horizontal rule k (0 to rows) and the texts of data row u.
  double RuleY(int k) const { return -k * rowHeight; }
  double TextY(int u) const { return -u * rowHeight - rowHeight / 2; }

  double rowHeight, nameWidth, valueWidth;
  DxfSize textHeight;
  int columns;  // name, X, Y and, with the Z column, Z
  int rows;     // the grid's rows, the header included
  DxfLayer lineLayer, textLayer;
  DxfReal right;               // where the horizontal rules end
  int sourceColumn[4];         // the grid column each table column shows
  std::vector<DxfReal> cellX;  // where each column's texts stand
};

// The vertical rules and the headings.
void AddTableColumns(DxfTagSink& dxf, const TableLayout& layout);

}  // namespace kelvo
