#pragma once
// The area of a parcel from the coordinates of its corners, as a coordinate area table (座標求積表)
// computes it: the points in list order form a closed polygon; for each point n the table holds
// X_n, Y_n, (Y_n+1 - Y_n-1) and X_n (Y_n+1 - Y_n-1), and the products add up to the double area.
// Every value is exact in the digits that the cells give.

#include <string>
#include <vector>

#include "area/exact_decimal.h"
#include "base/grid_table.h"

namespace kelvo {

struct AreaRow {
  std::u16string name;
  ExactDecimal x, y;
  ExactDecimal dy;       // Y of the next point minus Y of the previous one
  ExactDecimal product;  // x * dy
};

enum class PolygonShape {
  Simple,
  TooFewPoints,  // fewer than three distinct points
  SelfCrossing,  // two sides cross or touch, or a side folds back over its neighbour
  NotChecked,    // digits too many for the exact test of crossing sides
};

struct ParcelArea {
  std::vector<AreaRow> rows;
  ExactDecimal doubleArea;           // signed, as the products add up
  ExactDecimal area;                 // half the double area, without sign
  bool closingPointDropped = false;  // the last point repeated the first
  int yDecimals = 0;                 // the most decimals of a Y cell: the scale of the dy column
  int productDecimals = 0;           // of the product column and the double area
  PolygonShape shape = PolygonShape::TooFewPoints;
  std::u16string crossingSides;  // e.g. "A-1 - A-2 と A-4 - A-5" when two sides cross
};

// The data rows of the point list that the plot range selects (every row for an empty range),
// in list order. Rows with neither X nor Y are passed over; a row with only one of them, or a
// coordinate that is no number, throws ConversionError naming the row; digits beyond the exact
// range throw DigitsOverflow.
ParcelArea ComputeParcelArea(const GridTable& points, std::u16string_view range = {});

// One line that the window and kelvo-batch show for a shape other than Simple (empty for Simple).
std::u16string ShapeWarning(const ParcelArea& area);

}  // namespace kelvo
