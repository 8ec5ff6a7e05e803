/*
 * Chooses the grid columns searched for rows taken as zero: column 3 joins 1 and 2 unless z is
 * left out.
 */
#include "drawing/rows_drawn_as_zero.h"

namespace kelvo {

RowsTakenAsZero PlotRowsTakenAsZero(const GridTable& points, bool zeroZ) {
  return zeroZ ? FindRowsTakenAsZero(points, {1, 2}) : FindRowsTakenAsZero(points, {1, 2, 3});
}

RowsTakenAsZero TableRowsTakenAsZero(const GridTable& points, bool zColumn) {
  return zColumn ? FindRowsTakenAsZero(points, {1, 2, 3}) : FindRowsTakenAsZero(points, {1, 2});
}

}  // namespace kelvo
